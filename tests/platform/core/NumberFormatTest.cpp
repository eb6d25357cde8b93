/*
 * Pins down how numbers become text, both through Format with a pattern and through Shortest
 * without one. Format rounds the decimal digits Shortest would print, not the binary value
 * underneath, so the two sets of expectations depend on each other. Tables of value, pattern and
 * expected text drive the double and integer tests. A pattern that is not recognised is logged,
 * and the shortest text is returned instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"

using platform::NumberFormat::Format;
using platform::NumberFormat::Shortest;

namespace {

struct DoubleCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberFormat, DoublePatternsRoundTheShortestTextHalfAwayFromZero) {
    // The double nearest 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00, while rounding the text "1.005" gives 1.01. A result that rounds to zero loses its
    // minus sign, as -0.4 shows. "00:00" only splits the digits, so 12345 becomes 123:45, while
    // "mm\\:ss" treats the value as seconds. There 59.5 rounds to 60 before the split and gives
    // 01:00, and 3675 is 61 min 15 s with minutes wrapping at 60, giving 01:15.
    const DoubleCase cases[] = {
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1.005, "0.00", "1.01"},
        {2.675, "F2", "2.68"},
        {99.995, "0.00", "100.00"},
        {1234567.891, "0.00", "1234567.89"},
        {0.0005, "F3", "0.001"},
        {2.0625, "F3", "2.063"},
        {1, "F3", "1.000"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.49999, "0", "0"},
        {-0.4, "0", "0"},
        {-0.0, "0.00", "0.00"},
        {-0.001, "F2", "0.00"},
        {1e20, "0", "100000000000000000000"},
        {1e-20, "0.00", "0.00"},
        {7, "00", "07"},
        {7.5, "00", "08"},
        {123, "00", "123"},
        {-7, "D2", "-07"},
        {9.5, "D1", "10"},
        {4.4, "D3", "004"},
        {35, "00:00", "00:35"},
        {1234, "00:00", "12:34"},
        {12345, "00:00", "123:45"},
        {-35, "00:00", "-00:35"},
        {75, "mm\\:ss", "01:15"},
        {119, "mm\\:ss", "01:59"},
        {59.5, "mm\\:ss", "01:00"},
        {59.4, "mm\\:ss", "00:59"},
        {0, "mm\\:ss", "00:00"},
        {3675, "mm\\:ss", "01:15"},
        {-75, "mm\\:ss", "-01:15"},
        {-0.2, "mm\\:ss", "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

TEST(NumberFormat, FloatsRoundFromTheirOwnShortestText) {
    // 1.005f is 1.00499999523... in binary and as a widened double; the float's own text is "1.005".
    EXPECT_EQ(Format(1.005f, "0.00"), "1.01");
    EXPECT_EQ(Format(0.125f, "0.00"), "0.13");
    EXPECT_EQ(Format(-2.5f, "0"), "-3");
}

TEST(NumberFormat, IntegerPatterns) {
    struct Case {
        int64_t value;
        const char* pattern;
        const char* expected;
    };
    // The two limits need exact integer handling: a double cannot hold 9223372036854775807, and
    // the minimum has no positive counterpart in int64_t, so it can't simply be negated.
    const Case cases[] = {
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {7, "D3", "007"},
        {0, "D1", "0"},
        {5, "0.00", "5.00"},
        {35, "00:00", "00:35"},
        {std::numeric_limits<int64_t>::max(), "00", "9223372036854775807"},
        {std::numeric_limits<int64_t>::min(), "0", "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    EXPECT_EQ(Format(7, "D2"), "07");  // the int overload
}

TEST(NumberFormat, ShortestTextIsPositionalAndRoundTrips) {
    EXPECT_EQ(Shortest(0.1f), "0.1");
    EXPECT_EQ(Shortest(523.4567f), "523.4567");
    EXPECT_EQ(Shortest(1e6f), "1000000");
    EXPECT_EQ(Shortest(1e-7f), "0.0000001");
    EXPECT_EQ(Shortest(0.1), "0.1");
    // Widening keeps the float's rounding error, and a double needs all these digits to
    // round-trip.
    EXPECT_EQ(Shortest(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(Shortest(-0.0), "0");
    EXPECT_EQ(Shortest(-12.5f), "-12.5");
    EXPECT_EQ(Shortest(std::nan("")), "NaN");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "0.00"), "-Infinity");
}

TEST(NumberFormat, UnknownPatternLogsAndFallsBackToShortest) {
    platform::LogCapture capture;
    EXPECT_EQ(Format(2.5, "#,##0"), "2.5");
    EXPECT_EQ(capture.Count("unknown pattern #,##0"), 1u);
}

}  // namespace
