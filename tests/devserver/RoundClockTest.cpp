#include <gtest/gtest.h>

#include <optional>

#include "devserver/RoundClock.h"

using devserver::RoundClock;

TEST(RoundClock, RoundsLineUpOnMultiplesOfTheirLength) {
    struct Case {
        int64_t nowMillis;
        int length;
        int64_t server, nextDraw;
        int left;
    };
    const Case cases[] = {
        {1'700'000'010'250, 60, 1'700'000'010, 1'700'000'040, 30},  // 1'700'000'040 = 60 x 28'333'334
        {1'700'000'039'999, 60, 1'700'000'039, 1'700'000'040, 1},
        {1'700'000'040'000, 60, 1'700'000'040, 1'700'000'100, 60},  // at the draw a new round begins
        {5'500, 0, 5, 6, 1},                                        // a length below 1 counts as 1
        {-1'500, 10, -2, 0, 2},                                     // before 1970 still on the grid
    };
    for (const auto& c : cases) {
        auto stamps = RoundClock::At(c.nowMillis, c.length);
        EXPECT_EQ(stamps.serverSeconds, c.server) << c.nowMillis;
        EXPECT_EQ(stamps.nextDrawSeconds, c.nextDraw) << c.nowMillis;
        EXPECT_EQ(stamps.secondsLeft, c.left) << c.nowMillis;
    }
}

TEST(RoundClock, BetsCloseFiveSecondsBeforeTheDrawAndTheDrawnResultIsAnsweredTenSecondsOn) {
    constexpr int64_t kDraw = 1'700'000'040'000;  // a draw of 60 s rounds; round 28'333'333 ends here
    constexpr int64_t kRound = 28'333'333;
    struct Case {
        int64_t nowMillis;
        bool betsOpen;
        std::optional<int64_t> resultRound;
    };
    const Case cases[] = {
        {kDraw - 30'000, true, std::nullopt},  // betting: nothing fixed yet
        {kDraw - 5'001, true, std::nullopt},
        {kDraw - 5'000, false, kRound},  // the result is fixed as betting closes
        {kDraw - 1, false, kRound},
        {kDraw, true, kRound},  // the next round opens; the fetch still gets the one just drawn
        {kDraw + 9'999, true, kRound},
        {kDraw + 10'000, true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundClock::BetsOpen(c.nowMillis, 60), c.betsOpen) << c.nowMillis - kDraw;
        EXPECT_EQ(RoundClock::ResultRound(c.nowMillis, 60), c.resultRound) << c.nowMillis - kDraw;
    }
}
