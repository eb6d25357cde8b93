// A take round driven by the real round clock on the stepped frame clock: the marks in order, the clock
// restart at the draw, and the seconds announced again after the re-synchronisation and after a claim.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Shell/TimeManager.h"
#include "TakeCycleFixture.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

namespace {

using namespace takecycle;
using platform::testing::TestHarness;

class TakeRoundOnClock : public ::testing::Test {
protected:
    struct Seen {
        int second;
        TakeActions actions;
    };

    void SetUp() override {
        h.Register("Game", [](platform::Scene& s) { s.CreateObject("clock")->AddComponent<TimeManager>(); });
        h.Load("Game");
        clock = TimeManager::Instance();
        sub = clock->OnSecondChanged.Subscribe([this](int s) {
            TakeActions actions = cycle.OnSecondMark(s);
            seen.push_back({s, actions});
            Apply(actions);
        });
    }

    double Now() { return h.GetEngine().Clock().RealtimeSinceStartup(); }

    // The controller's part: the clock steps at once, the exchanges answered after a delay.
    void Apply(const TakeActions& actions) {
        for (const TakeAction& a : actions) {
            if (a.kind == Kind::RestartClock) clock->SyncClock(0, a.number, 0);
            if (a.kind == Kind::SyncClock)
                clock->SyncClock(a.serverTime, a.nextDraw, static_cast<float>(a.delay));
            if (a.kind == Kind::Leave) left = a.text;
            auto reply = replies.find(a.kind);
            if (reply != replies.end())
                pending.push_back({Now() + reply->second.first, reply->second.second});
        }
    }

    void RunFor(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            h.Step();
            for (size_t i = 0; i < pending.size();) {
                if (pending[i].due <= Now()) {
                    auto answer = std::move(pending[i].answer);
                    pending.erase(pending.begin() + static_cast<long>(i));
                    Apply(answer());
                } else {
                    ++i;
                }
            }
        }
    }

    // The announced seconds at which a step of this kind was asked for.
    std::vector<int> SecondsOf(Kind kind) const {
        std::vector<int> seconds;
        for (const Seen& s : seen)
            for (size_t n = CountOf(s.actions, kind); n > 0; --n) seconds.push_back(s.second);
        return seconds;
    }

    TestHarness h;
    TimeManager* clock = nullptr;
    platform::Subscription sub;
    TakeRoundCycle cycle = Cycle();
    std::vector<Seen> seen;
    struct Pending {
        double due;
        std::function<TakeActions()> answer;
    };
    std::vector<Pending> pending;
    std::map<Kind, std::pair<double, std::function<TakeActions()>>> replies;
    std::optional<std::string> left;
};

TEST_F(TakeRoundOnClock, MarksInOrderWithTheSecondsAnnouncedAgain) {
    replies[Kind::SendBet] = {0.4, [this] { return cycle.OnBetAnswer(R"({"success":true})"); }};
    replies[Kind::FetchResult] = {2.2, [this] { return cycle.OnResultArrived(Result(7, 36)); }};
    replies[Kind::StartSpin] = {7.5, [this] { return cycle.OnSpinFinished(); }};
    // Both answers put the clock on the second it shows, so that second is announced once more.
    replies[Kind::ResyncClock] = {
        0.2, [this] {
            return cycle.OnResyncAnswer(
                R"({"success":true,"currentServerTimeStamp":5000,"nextDrawTimeStamp":5030})", 0.2);
        }};
    replies[Kind::StartTake] = {0.2, [this] { return cycle.OnClaimAnswer(ClaimBody(300, 6000, 6040), 0.2); }};

    clock->SyncClock(1000, 1014, 0);
    Apply(cycle.Enter(Entry(clock->RemainingTime())));
    ASSERT_TRUE(cycle.Book().Place(0, 5).changed);
    RunFor(34.2);  // through the draw to 40 s of the next round
    ASSERT_EQ(cycle.Phase(), TakePhase::WinWaiting);
    Apply(cycle.TakeButton());
    RunFor(21.7);  // to 19 s left

    EXPECT_EQ(SecondsOf(Kind::SendBet), std::vector<int>{10});
    EXPECT_EQ(SecondsOf(Kind::FetchResult), std::vector<int>{5});
    EXPECT_EQ(SecondsOf(Kind::StartSpin), std::vector<int>{0});
    EXPECT_EQ(SecondsOf(Kind::RestartClock), std::vector<int>{0});
    EXPECT_EQ(SecondsOf(Kind::ResyncClock), std::vector<int>{30});

    std::vector<int> announced;
    for (const Seen& s : seen) announced.push_back(s.second);
    std::vector<int> expected;
    for (int s = 14; s >= 0; --s) expected.push_back(s);
    for (int s = 60; s >= 19; --s) {
        expected.push_back(s);
        if (s == 40 || s == 30) expected.push_back(s);  // after the claim and after the re-synchronisation
    }
    EXPECT_EQ(announced, expected);

    // The clock does not tick while the wheel turns (from the draw to 53 s of the next round).
    for (size_t i = 0; i < seen.size(); ++i) {
        const bool turning = i == 14 || (i > 14 && seen[i].second >= 53);
        EXPECT_EQ(Plays(seen[i].actions, TakeSound::Tick), !turning) << seen[i].second;
    }
    EXPECT_EQ(cycle.Record().playerCredit, 300);
    EXPECT_EQ(cycle.Phase(), TakePhase::Open);  // the claim at 40 s opened the next bets
    EXPECT_FALSE(left);
}

TEST_F(TakeRoundOnClock, AStalledFrameStillSendsFetchesAndDraws) {
    replies[Kind::SendBet] = {0.1, [this] { return cycle.OnBetAnswer(R"({"success":true})"); }};
    replies[Kind::FetchResult] = {0.1, [this] { return cycle.OnResultArrived(Result(7, 0)); }};
    clock->SyncClock(1000, 1013, 0);
    Apply(cycle.Enter(Entry(clock->RemainingTime())));
    ASSERT_TRUE(cycle.Book().Place(2, 5).changed);
    h.Step();     // 13
    h.Step(4.5);  // to 9: 12..10 skipped
    RunFor(0.5);
    h.Step(5.0);  // to 3: 7..4 skipped
    RunFor(0.5);
    h.Step(4.0);  // to 0
    EXPECT_EQ(SecondsOf(Kind::SendBet), std::vector<int>{9});
    EXPECT_EQ(SecondsOf(Kind::FetchResult), std::vector<int>{3});
    EXPECT_EQ(SecondsOf(Kind::StartSpin), std::vector<int>{0});
}

}  // namespace
