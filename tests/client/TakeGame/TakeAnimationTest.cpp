// The take animation's figures over its half second.
#include <gtest/gtest.h>

#include "TakeGame/TakeAnimation.h"

namespace {

// Steps the animation in fixed time slices: a win of 3 over a balance of 10.5 gives figures for
// five steps of 0.1 s, the fifth with the win at 0, and then nothing.
TEST(TakeAnimation, CountsTheWinIntoTheBalanceInHalfASecond) {
    TakeAnimation take(3, 10.5);
    std::optional<TakeFigures> last;
    int frames = 0;
    while (std::optional<TakeFigures> f = take.Step(0.1)) {
        last = f;
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->win, 0);
    EXPECT_EQ(last->balance, 14);  // 13.5 to the even neighbour
    EXPECT_FALSE(take.Step(0.1));
}

TEST(TakeAnimation, HalvesRoundToEven) {
    struct Case {
        double win, balance, dt;
        TakeFigures first;
    };
    // A quarter of the time moves 2.5 of the 10, so 7.5 shows as 8 and 2.5 as 2. Halfway through a
    // win of 5 both sides show 2, so the shown figures need not add up to 5.
    for (Case c : {Case{18.5, 100, 0, {18, 100}}, Case{3, 10.5, 0, {3, 10}}, Case{10, 0, 0.125, {8, 2}},
                   Case{5, 0, 0.25, {2, 2}}}) {
        TakeAnimation take(c.win, c.balance);
        std::optional<TakeFigures> f = take.Step(c.dt);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->win, c.first.win) << c.win << " after " << c.dt;
        EXPECT_EQ(f->balance, c.first.balance) << c.win << " after " << c.dt;
    }
}

}  // namespace
