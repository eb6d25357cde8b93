// The round clock's announcements on the stepped clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "TimeManager.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

using platform::testing::TestHarness;

namespace {

// Each test sets the clock with SyncClock, steps frames and compares the seconds collected in
// seen. The subscription is kept in a member so that it lasts for the whole test.
class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Register("Game", [](platform::Scene& s) { s.CreateObject("clock")->AddComponent<TimeManager>(); });
        // A second scene with a clock of its own, for the test of duplicate clocks.
        h.Register("Other", [](platform::Scene& s) { s.CreateObject("clock")->AddComponent<TimeManager>(); });
        h.Load("Game");
        clock = TimeManager::Instance();
        sub = clock->OnSecondChanged.Subscribe([this](int s) { seen.push_back(s); });
        h.Step();
        // Drops whatever was announced before the first SyncClock, so the counts start from the
        // test's own sync.
        seen.clear();
    }
    TestHarness h;
    TimeManager* clock = nullptr;
    platform::Subscription sub;
    std::vector<int> seen;
};

TEST_F(TimeManagerTest, AnnouncesEachWholeSecondDownToZeroAndNeverBelow) {
    clock->SyncClock(1000, 1060, 0.4f);
    h.Step();
    ASSERT_EQ(seen, std::vector<int>{60});
    // With frames of 1/60 s, the step before and this run make 59/60 s, so 60 still stands; the
    // next step completes the second and brings 59.
    h.RunFor(1.0 - 2.0 / 60);
    EXPECT_EQ(seen.back(), 60);
    h.Step();
    EXPECT_EQ(seen.back(), 59);
    h.RunFor(59.5);
    EXPECT_EQ(seen.back(), 0);
    // 60 down to 0 makes 61 values, each announced once.
    EXPECT_EQ(seen.size(), 61u);
    h.RunFor(5);
    EXPECT_EQ(seen.size(), 61u);
    EXPECT_EQ(clock->RemainingTime(), 0.0f);
}

// Only whole seconds of delay count: 1.9 takes off 1 and gives 59, 2.5 takes off 2 and gives 58.
TEST_F(TimeManagerTest, NetworkDelayAddsItsWholeSeconds) {
    struct Case {
        float delay;
        int first;
    };
    for (Case c : {Case{0.4f, 60}, Case{1.9f, 59}, Case{2.5f, 58}}) {
        seen.clear();
        clock->SyncClock(1000, 1060, c.delay);
        h.Step();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), c.first) << "delay " << c.delay;
    }
}

// Under UBSan a signed overflow or an out-of-range float-to-int conversion ends the test run.
TEST_F(TimeManagerTest, ExtremeStampsAndDelaysSaturateInsteadOfOverflowing) {
    struct Case {
        int64_t server;
        int64_t draw;
        float delay;
        int second;
    };
    // Too much time left stops at INT32_MAX and too little at 0. A delay that is not a number
    // counts as none, so 1000 to 1060 still gives 60.
    const Case cases[] = {
        {INT64_MIN, INT64_MAX, 0, INT32_MAX},
        {INT64_MAX, INT64_MIN, 0, 0},
        {INT64_MAX, INT64_MAX, 1e30f, 0},
        {1000, 1060, -1e30f, INT32_MAX},
        {1000, 1060, std::numeric_limits<float>::quiet_NaN(), 60},
        {1000, 1060, std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case& c : cases) {
        seen.clear();
        clock->SyncClock(c.server, c.draw, c.delay);
        h.Step();
        // Must hold before seen[0] is read; it also shows one announcement for each sync.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], c.second) << c.server << " " << c.draw << " " << c.delay;
        EXPECT_GE(clock->RemainingTime(), 0.0f);
    }
}

TEST(TimeManagerStamps, OnlyADrawWithinADayAfterTheServerTimeIsUsable) {
    struct Case {
        int64_t server;
        int64_t draw;
        bool usable;
    };
    // Both ends are included: equal stamps and a gap of exactly 86,400 s pass, while one second
    // outside either end fails.
    const Case cases[] = {
        {1'700'000'000, 1'700'000'060, true},
        {1'700'000'000, 1'700'000'000, true},
        {1'700'000'000, 1'700'086'400, true},
        {1'700'000'000, 1'700'086'401, false},
        {1'700'000'000, 1'699'999'999, false},
        {1'700'000'000, 1'700'000'060'000, false},  // seconds and milliseconds mixed
        {INT64_MIN, INT64_MAX, false},
        {INT64_MAX, INT64_MIN, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!TimeManager::StampsProblem(c.server, c.draw).has_value(), c.usable)
            << c.server << " " << c.draw;
}

// The gap is -10 s, which is held at 0 and not repeated over the next two seconds.
TEST_F(TimeManagerTest, DrawInThePastAnnouncesZeroOnce) {
    clock->SyncClock(1000, 990, 0);
    h.RunFor(2);
    EXPECT_EQ(seen, std::vector<int>{0});
}

TEST_F(TimeManagerTest, ResyncReannouncesTheSameSecondAndLongFrameSkipsValues) {
    clock->SyncClock(1000, 1030, 0);
    h.Step();
    clock->SyncClock(1000, 1030, 0);
    h.Step();
    EXPECT_EQ(seen, (std::vector<int>{30, 30}));
    // A little under 25 s remain, 30 - 1/60 - 5, and a part second counts as a whole one, hence
    // 25.
    h.Step(5.0);  // a stall: 29..26 are never announced
    EXPECT_EQ(seen.back(), 25);
    EXPECT_EQ(seen.size(), 3u);
}

// The first clock outlives its own scene, and the new scene is left without one.
TEST_F(TimeManagerTest, LaterCopyDestroysItselfAndTheFirstStays) {
    h.Scenes().LoadScene("Other");
    h.RunFor(0.1);
    EXPECT_EQ(TimeManager::Instance(), clock);
    EXPECT_EQ(h.Scenes().ActiveScene()->Find("clock"), nullptr);
}

}  // namespace
