// The round clock's announcements on the stepped clock.
#include <gtest/gtest.h>

#include "Shell/TimeManager.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

using platform::testing::TestHarness;

namespace {

// Steps TimeManager through the test harness and collects the seconds it announces in seen. SetUp
// loads a scene with one clock and subscribes to it; a test then calls SyncClock with the server's
// time, the draw's time and the network delay, and lets frames pass. A second scene with a clock
// of its own serves the test of the single instance.
class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Register("Game", [](platform::Scene& s) { s.CreateObject("clock")->AddComponent<TimeManager>(); });
        h.Register("Other", [](platform::Scene& s) { s.CreateObject("clock")->AddComponent<TimeManager>(); });
        h.Load("Game");
        clock = TimeManager::Instance();
        sub = clock->OnSecondChanged.Subscribe([this](int s) { seen.push_back(s); });
        // One frame before the clear, so that anything announced before the first sync does not
        // count in a test.
        h.Step();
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
    // Together with the step before, this stops one frame short of a full second, so 60 still
    // stands and the next frame brings 59.
    h.RunFor(1.0 - 2.0 / 60);
    EXPECT_EQ(seen.back(), 60);
    h.Step();
    EXPECT_EQ(seen.back(), 59);
    h.RunFor(59.5);
    EXPECT_EQ(seen.back(), 0);
    // 60 down to 0 makes 61 values, and five more seconds add none.
    EXPECT_EQ(seen.size(), 61u);
    h.RunFor(5);
    EXPECT_EQ(seen.size(), 61u);
    EXPECT_EQ(clock->RemainingTime(), 0.0f);
}

TEST_F(TimeManagerTest, NetworkDelayAddsItsWholeSeconds) {
    struct Case {
        float delay;
        int first;
    };
    // Only the delay's whole seconds count, without rounding: 1.9 takes off 1 and leaves 59.
    for (Case c : {Case{0.4f, 60}, Case{1.9f, 59}, Case{2.5f, 58}}) {
        seen.clear();
        clock->SyncClock(1000, 1060, c.delay);
        h.Step();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), c.first) << "delay " << c.delay;
    }
}

TEST_F(TimeManagerTest, DrawInThePastAnnouncesZeroOnce) {
    // The draw lies 10 seconds back, which is held at zero.
    clock->SyncClock(1000, 990, 0);
    h.RunFor(2);
    EXPECT_EQ(seen, std::vector<int>{0});
}

TEST_F(TimeManagerTest, ResyncReannouncesTheSameSecondAndLongFrameSkipsValues) {
    clock->SyncClock(1000, 1030, 0);
    h.Step();
    // The same times again: a sync forgets the last announced second, so 30 is repeated.
    clock->SyncClock(1000, 1030, 0);
    h.Step();
    EXPECT_EQ(seen, (std::vector<int>{30, 30}));
    h.Step(5.0);  // a stall: 29..26 are never announced
    EXPECT_EQ(seen.back(), 25);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TimeManagerTest, LaterCopyDestroysItselfAndTheFirstStays) {
    h.Scenes().LoadScene("Other");
    h.RunFor(0.1);
    // The first clock outlives the scene it was made in, and the new scene's clock object is gone.
    EXPECT_EQ(TimeManager::Instance(), clock);
    EXPECT_EQ(h.Scenes().ActiveScene()->Find("clock"), nullptr);
}

}  // namespace
