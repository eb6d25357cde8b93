// Which must-run marks an announced second reaches, with and without skipped seconds.
#include <gtest/gtest.h>

#include "TakeGame/TakeSecondMarks.h"

namespace {

// Feeds pairs of previous and newly announced seconds to the mark rule and compares the marks it
// returns, order included. An empty previous second stands for the first announcement, which
// reaches a mark only by landing on it.
TEST(TakeSecondMarks, MarksAreReachedWhenLandedOnOrPassed) {
    struct Case {
        const char* what;
        std::optional<int> previous;
        int second;
        std::vector<int> marks;
    };
    // Only a fall passes marks: 12 to 9 reaches 10, but 4 up to 12 reaches neither 5 nor 10.
    const Case cases[] = {
        {"each second in turn", 11, 10, {10}},
        {"the first announcement lands on a mark", std::nullopt, 10, {10}},
        {"the first announcement between marks", std::nullopt, 9, {}},
        {"a stall over the closing mark", 12, 9, {10}},
        {"a stall over the fetch mark", 7, 3, {5}},
        {"a stall over every mark", 14, 0, {10, 5, 0}},
        {"the draw after a long frame", 2, 0, {0}},
        {"the same second again after a re-anchoring", 10, 10, {10}},
        {"a re-anchoring upwards lands on a mark", 9, 10, {10}},
        {"a re-anchoring upwards between marks", 4, 12, {}},
        {"the next round after the draw", 0, 60, {}},
        {"nothing between the marks", 9, 8, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TakeSecondMarks::Passed(c.previous, c.second), c.marks) << c.what;
}

}  // namespace
