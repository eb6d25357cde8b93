// Number texts worked on decimal digit strings: the value's shortest round-trip digits are rounded as text,
// so halves round away from zero exactly and no binary error or half-to-even rule of printf/fmt creeps in.
#include "platform/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/core/Log.h"

namespace platform::NumberFormat {
namespace {

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^point; digits has no leading zero unless the value is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

template <typename T>
std::optional<std::string> NonFiniteText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// Without a precision, to_chars writes the shortest text that round-trips for T itself, so a float
// keeps its own digits. -1.005 becomes negative, digits "1005", point 1. The value must be finite,
// because the parsing relies on an exponent being there.
template <typename T>
Decimal ToDecimal(T value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, end - buffer);  // "-1.005e+00"
    Decimal d;
    d.negative = text.front() == '-';
    if (d.negative) text.remove_prefix(1);
    auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    auto exponentText = text.substr(e + 1);
    // from_chars doesn't accept a leading plus.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific text has one digit before its point and Decimal has none, hence the shift by one.
    d.point = exponent + 1;
    return d;
}

Decimal ToDecimal(int64_t value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    Decimal d;
    d.negative = value < 0;
    // Dropping the sign from the text avoids negating the value, which would overflow for the
    // smallest int64_t.
    d.digits.assign(buffer + (d.negative ? 1 : 0), end);
    d.point = static_cast<int>(d.digits.size());
    return d;
}

// Keeps `decimals` digits after the point; the first dropped digit decides, so an exact half rounds up in
// magnitude.
Decimal RoundHalfAwayFromZero(Decimal d, int decimals) {
    // The number of leading digits that survive. For 1.005 at two decimals it is 3, the dropped
    // digit is '5', and "100" becomes "101" with point 1: 1.01.
    int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return d;
    // Here the first dropped place is a zero ahead of the stored digits, so the result is zero:
    // 0.0004 at two decimals has point -3 and keep -1.
    if (keep < 0) return {d.negative, "0", 1};
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        // The carry runs left through the nines. If it passes the first digit, a new '1' goes in
        // front and the point moves: 9.995 turns from "999" into "1000" with point 2, which is
        // 10.00. With keep 0 the loop is skipped and 0.005 becomes 0.01.
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    // Happens when keep is 0 and nothing was rounded up, as for 0.004 at two decimals.
    if (d.digits.empty()) return {d.negative, "0", 1};
    return d;
}

// The rounded value as "[-]iii.fff" with at least minIntegerDigits before the point.
std::string FixedText(const Decimal& value, int decimals, int minIntegerDigits) {
    Decimal d = RoundHalfAwayFromZero(value, decimals);
    // Places outside the stored digits read as zero on both sides: 1000.0 is stored as "1" with
    // point 4, and 0.05 as "5" with point -1.
    auto digitAt = [&](int i) { return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0'; };
    std::string integer;
    for (int i = 0; i < d.point; ++i) integer += digitAt(i);
    if (static_cast<int>(integer.size()) < minIntegerDigits)
        integer.insert(0, minIntegerDigits - integer.size(), '0');
    std::string text = integer;
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) text += digitAt(d.point + i);
    }
    // Checked on the finished text, so -0.001 at two decimals prints "0.00" without a minus.
    bool isZero = text.find_first_not_of("0.") == std::string::npos;
    return d.negative && !isZero ? "-" + text : text;
}

std::string FourDigitsWithColon(const Decimal& value) {
    std::string text = FixedText(value, 0, 4);
    // The four-digit minimum guarantees two digits after the colon and at least two before it;
    // longer numbers grow on the left, 12345 giving "123:45".
    text.insert(text.size() - 2, 1, ':');
    return text;
}

std::string MinutesSeconds(const Decimal& value) {
    // Rounding comes before the split so that a carry reaches the minutes: 59.5 gives "01:00", not
    // "00:60".
    Decimal whole = RoundHalfAwayFromZero(value, 0);
    int withinHour = 0;  // the span modulo one hour, taken digit by digit so any magnitude works
    for (int i = 0; i < whole.point; ++i) {
        int digit = i < static_cast<int>(whole.digits.size()) ? whole.digits[i] - '0' : 0;
        // Reducing at each digit gives the same remainder as reducing the whole number and keeps
        // the int below 36000. 3675 runs through 3, 36, 367 and 75.
        withinHour = (withinHour * 10 + digit) % 3600;
    }
    bool isZero = whole.digits.find_first_not_of('0') == std::string::npos;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", withinHour / 60, withinHour % 60);
    return whole.negative && !isZero ? std::string("-") + text : text;
}

// An empty result lets each caller fall back to the plain text of its own type.
std::optional<std::string> FormatDecimal(const Decimal& d, std::string_view pattern) {
    if (pattern == "0.00" || pattern == "F2") return FixedText(d, 2, 1);
    if (pattern == "F3") return FixedText(d, 3, 1);
    if (pattern == "0" || pattern == "D1") return FixedText(d, 0, 1);
    if (pattern == "00" || pattern == "D2") return FixedText(d, 0, 2);
    if (pattern == "D3") return FixedText(d, 0, 3);
    if (pattern == "00:00") return FourDigitsWithColon(d);
    if (pattern == "mm\\:ss") return MinutesSeconds(d);
    Log::Error("NumberFormat: unknown pattern " + std::string(pattern));
    return std::nullopt;
}

template <typename T>
std::string ShortestText(T value) {
    if (auto text = NonFiniteText(value)) return *text;
    // Returned early because to_chars would write negative zero with its minus.
    if (value == 0) return "0";  // also -0
    char buffer[512];            // the longest fixed text of a double is about 330 characters
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

template <typename T>
std::string FormatFloating(T value, std::string_view pattern) {
    // Must come before ToDecimal, since these values have no digits or exponent to parse.
    if (auto text = NonFiniteText(value)) return *text;
    return FormatDecimal(ToDecimal(value), pattern).value_or(ShortestText(value));
}

}  // namespace

std::string Shortest(float value) {
    return ShortestText(value);
}
std::string Shortest(double value) {
    return ShortestText(value);
}

std::string Format(double value, std::string_view pattern) {
    return FormatFloating(value, pattern);
}
std::string Format(float value, std::string_view pattern) {
    return FormatFloating(value, pattern);
}
std::string Format(int value, std::string_view pattern) {
    // The cast selects the int64_t overload; without it this function would call itself.
    return Format(static_cast<int64_t>(value), pattern);
}

std::string Format(int64_t value, std::string_view pattern) {
    return FormatDecimal(ToDecimal(value), pattern).value_or(std::to_string(value));
}

}  // namespace platform::NumberFormat
