// Single tweens on the stepped engine: the shortcuts, dying with the target, kills, loops, real-time delays
// and from-values.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenStage.h"

using namespace platform;
using tween_test::Stage;

namespace {

// Every member a shortcut may touch, in one row.
std::vector<float> Snapshot(const Stage& s) {
    // The order here is the order of Field below, because the cases write end[field] by enum
    // value. A member added to one list has to go in at the same place in the other.
    return {s.rect->anchored.x, s.rect->anchored.y, s.rect->local.x,  s.rect->local.y,  s.rect->scale.x,
            s.rect->scale.y,    s.rect->rotation,   s.image->color.r, s.image->color.g, s.image->color.b,
            s.image->color.a,   s.image->fill,      s.group->alpha};
}
// Unscoped, so a Field converts to an index by itself: AX is 0, ROT is 6 and GROUP is 12, the last
// of the 13 values in a Snapshot row.
enum Field { AX, AY, LX, LY, SX, SY, ROT, R, G, B, A, FILL, GROUP };

// The loop runs over expected, so actual must be at least as long. The field number in a failure
// message is the Field value, for example 10 for A.
void ExpectRow(const std::vector<float>& actual, const std::vector<float>& expected, const char* when) {
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << when << " field " << i;
}

// Each case compares the whole row, not just the animated member, so a shortcut that also writes
// to a neighbour fails on that neighbour's field. Linear easing is what makes half the time equal
// half the way.
TEST(TweenTest, ShortcutsMoveOnlyTheirOwnMember) {
    struct Case {
        const char* name;
        // A factory rather than a finished tween: the tween must be created on the case's own
        // stage, and only after the starting row has been taken.
        std::function<TweenHandle(Stage&)> make;
        // Absolute end values. A field that is not listed is expected to keep its starting value
        // throughout.
        std::vector<std::pair<Field, float>> ends;
    };
    const Case cases[] = {
        {"MoveAnchored",
         [](Stage& s) {
             return Tweens::MoveAnchored(*s.rect, {30, 40}, 1).SetEase(Ease::Linear);
         },
         {{AX, 30}, {AY, 40}}},
        {"MoveAnchoredX",
         [](Stage& s) { return Tweens::MoveAnchoredX(*s.rect, 30, 1).SetEase(Ease::Linear); },
         {{AX, 30}}},
        {"MoveAnchoredY",
         [](Stage& s) { return Tweens::MoveAnchoredY(*s.rect, 40, 1).SetEase(Ease::Linear); },
         {{AY, 40}}},
        {"MoveLocal",
         [](Stage& s) {
             return Tweens::MoveLocal(*s.rect, {1, 2}, 1).SetEase(Ease::Linear);
         },
         {{LX, 1}, {LY, 2}}},
        {"MoveLocalX",
         [](Stage& s) { return Tweens::MoveLocalX(*s.rect, 1, 1).SetEase(Ease::Linear); },
         {{LX, 1}}},
        {"MoveLocalY",
         [](Stage& s) { return Tweens::MoveLocalY(*s.rect, 2, 1).SetEase(Ease::Linear); },
         {{LY, 2}}},
        {"Scale uniform",
         [](Stage& s) { return Tweens::Scale(*s.rect, 2.0f, 1).SetEase(Ease::Linear); },
         {{SX, 2}, {SY, 2}}},
        {"Scale per axis",
         [](Stage& s) {
             return Tweens::Scale(*s.rect, Vec2{2, 3}, 1).SetEase(Ease::Linear);
         },
         {{SX, 2}, {SY, 3}}},
        {"RotateZ",
         [](Stage& s) { return Tweens::RotateZ(*s.rect, 90, 1).SetEase(Ease::Linear); },
         {{ROT, 90}}},
        {"Fade image",
         [](Stage& s) { return Tweens::Fade(*s.image, 0.25f, 1).SetEase(Ease::Linear); },
         {{A, 0.25f}}},
        {"Fade group",
         [](Stage& s) { return Tweens::Fade(*s.group, 0.25f, 1).SetEase(Ease::Linear); },
         {{GROUP, 0.25f}}},
        {"FillAmount",
         [](Stage& s) { return Tweens::FillAmount(*s.image, 0.75f, 1).SetEase(Ease::Linear); },
         {{FILL, 0.75f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        // Non-zero starts tell a move to a value from a move by a value: MoveAnchoredX to 30 from
        // 10 is at 20 half way, while adding 30 would give 25.
        s.rect->anchored = {10, 20};
        s.rect->local = {-4, 6};
        auto start = Snapshot(s);
        auto end = start;
        // Fields left alone have equal start and end, so their half-way value below is the start
        // value too.
        for (auto [field, value] : c.ends) end[field] = value;
        std::vector<float> half(start.size());
        for (size_t i = 0; i < start.size(); ++i) half[i] = (start[i] + end[i]) / 2;

        TweenHandle tween = c.make(s);
        s.Run(0.5);
        ExpectRow(Snapshot(s), half, "half way");
        s.Run(0.5);
        ExpectRow(Snapshot(s), end, "at the end");
        // The handle goes inactive by running out; nothing in this test kills the tween.
        EXPECT_FALSE(tween.IsActive());
    }
}

// From 350 to 10 the short way is +20 degrees, not -340. Half way the rotation reads 360,
// unwrapped, and the last step writes the requested 10 rather than the equivalent 370.
TEST(TweenTest, RotateTurnsTheShortWayRoundAndEndsOnTheAngleAskedFor) {
    Stage s;
    s.rect->rotation = 350;
    Tweens::RotateZ(*s.rect, 10, 1).SetEase(Ease::Linear);
    s.Run(0.5);
    EXPECT_NEAR(s.rect->rotation, 360, 1e-3);
    s.Run(0.5);
    EXPECT_FLOAT_EQ(s.rect->rotation, 10);
}

TEST(TweenTest, ATweenDiesQuietlyWithItsTarget) {
    Stage s;
    int updates = 0, completes = 0, kills = 0, sequenceCalls = 0;
    // Both lambdas work by reference, so the returned callback adds to the caller's own counter,
    // which must outlive the tween holding it.
    auto count = [](int& n) { return [&n] { ++n; }; };
    TweenHandle tween = Tweens::MoveAnchored(*s.rect, {100, 0}, 1)
                            .OnUpdate(count(updates))
                            .OnComplete(count(completes))
                            .OnKill(count(kills));
    // The sequence shares the completes and kills counters with the tween above, so a zero below
    // covers both of them.
    Sequence sequence = Tweens::NewSequence(*s.obj)
                            .Append(Tweens::Fade(*s.image, 0, 1))
                            .AppendCallback(count(sequenceCalls))
                            .OnComplete(count(completes))
                            .OnKill(count(kills));
    // Callbacks only: it lives by its owner.
    Tweens::NewSequence(*s.obj).AppendInterval(1).AppendCallback(count(sequenceCalls));
    // Half of the one-second durations, so nothing has completed and no sequence has reached its
    // callback when the object goes.
    s.Run(0.5);
    int updatesBefore = updates;
    s.obj->Destroy();  // at the end of this frame, after its tweens stepped once more
    // Runs past the moment at which the tween and both sequences would have ended, so a survivor
    // would show up in the counters.
    s.Run(1.0);

    EXPECT_EQ(updates, updatesBefore + 1);
    EXPECT_EQ(completes, 0);
    // Dying with the target is not a kill: OnKill stays silent here, whereas an explicit Kill()
    // does call it.
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(sequenceCalls, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    // Handles to dead tweens stay safe to use.
    tween.Kill(true);
    sequence.SetEase(Ease::OutBack).AppendInterval(1).Complete();
}

TEST(TweenTest, ASequenceStopsAtOnceWhenACallbackDestroysATargetMidStep) {
    Stage s;
    // The second tween's target sits on an object of its own, while the sequence belongs to s.obj,
    // which survives. It is therefore the loss of a target, not of the owner, that stops the
    // sequence.
    Object* other = s.h.Scenes().ActiveScene()->CreateObject("other");
    auto* otherRect = other->AddComponent<tween_test::FakeRect>();
    int completes = 0;
    Tweens::NewSequence(*s.obj)
        .Append(Tweens::MoveAnchoredX(*s.rect, 5, 0.2))
        .AppendCallback([&] { s.h.GetEngine().DestroyImmediate(other); })
        .Append(Tweens::MoveAnchoredX(*otherRect, 5, 0.2))
        .OnComplete([&] { ++completes; });
    s.h.Step(1.0);  // one step crosses the callback and reaches the destroyed target's tween
    // Gives a sequence that had merely paused the time to go on and call OnComplete.
    s.Run(0.5);
    // The first tween lies before the callback, so it reached its end value within the same step.
    EXPECT_FLOAT_EQ(s.rect->anchored.x, 5);
    EXPECT_EQ(completes, 0);
}

TEST(TweenTest, KillEndsATweenWithOrWithoutCompletingIt) {
    // All four combinations: killed through the handle or through the target, and with or without
    // jumping to the end value.
    const struct {
        bool byTarget;
        bool complete;
    } rows[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "byTarget " << r.byTarget << " complete " << r.complete);
        Stage s;
        float value = 0;
        int completes = 0, kills = 0;
        // The value lives in this test, not in a component; passing *s.rect as the target is what
        // lets KillTweensOf find this tween.
        TweenHandle tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1, *s.rect)
                                .SetEase(Ease::Linear)
                                .OnComplete([&] { ++completes; })
                                .OnKill([&] { ++kills; });
        // Owned by s.obj but animating s.rect. Killing by target ends the whole sequence and makes
        // it the second of the two counted below; killing the other tween's handle leaves it
        // running.
        Sequence onTarget = Tweens::NewSequence(*s.obj).Append(Tweens::MoveLocalX(*s.rect, 1, 1));
        // Targets the group instead of the rect, so it has to survive every row.
        TweenHandle elsewhere = Tweens::Fade(*s.group, 0, 1);
        s.Run(0.5);

        if (r.byTarget)
            EXPECT_EQ(Tweens::KillTweensOf(*s.rect, r.complete), 2);
        else
            tween.Kill(r.complete);
        // Linear from 0 to 10 over one second gives 5 at 0.5 s. Completing jumps to 10 first; a
        // plain kill leaves the value where it was.
        EXPECT_FLOAT_EQ(value, r.complete ? 10.0f : 5.0f);
        EXPECT_EQ(completes, r.complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(onTarget.IsActive(), !r.byTarget);
        EXPECT_TRUE(elsewhere.IsActive());

        // Goes beyond the tween's natural end: a killed tween must not write its value or call
        // back a second time.
        s.Run(1.0);
        EXPECT_FLOAT_EQ(value, r.complete ? 10.0f : 5.0f);
        EXPECT_EQ(completes, r.complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        // The slot is reused by a new tween; the old handle must not reach it.
        TweenHandle fresh = Tweens::MoveAnchoredX(*s.rect, 3, 1);
        tween.Kill();
        EXPECT_TRUE(fresh.IsActive());
    }
}

// Ended tweens give their memory back to the manager's pool and the next ones take it: round after round
// of finished, killed and orphaned tweens (and a sequence) the pool takes nothing more from the heap, and
// a killed or orphaned tween never calls back, not even once its memory holds a newer tween.
TEST(TweenTest, EndedTweensLendTheirMemoryToNewOnesAndNeverCallBack) {
    Stage s;
    TweenManager* manager = TweenManager::ForCurrentEngine();
    ASSERT_NE(manager, nullptr);
    struct Counts {
        int updates = 0, completes = 0, kills = 0;
    };
    Counts finished, killed, orphaned, sequenced;
    // Generic so that it takes a TweenHandle or a Sequence, and it returns the tween so that the
    // caller can keep the handle. The Counts are captured by reference and add up over all rounds.
    auto counted = [](auto tween, Counts& c) {
        return tween.OnUpdate([&c] { ++c.updates; }).OnComplete([&c] { ++c.completes; }).OnKill([&c] {
            ++c.kills;
        });
    };
    size_t heapAfterFirstRound = 0;
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        // A new owner every round, since the orphaned tween needs a target that can be destroyed.
        Object* owner = s.h.Scenes().ActiveScene()->CreateObject("owner");
        auto* ownerRect = owner->AddComponent<tween_test::FakeRect>();
        counted(Tweens::MoveAnchoredX(*s.rect, float(round), 0.5), finished);
        TweenHandle toKill = counted(Tweens::Fade(*s.group, 0, 1), killed);
        counted(Tweens::MoveLocalX(*ownerRect, 5, 1), orphaned);
        counted(Tweens::NewSequence(*s.obj)
                    .Append(Tweens::Scale(*s.rect, 2, 0.2))
                    .Join(Tweens::FillAmount(*s.image, 1, 0.2))
                    .AppendCallback([] {}),
                sequenced);
        // At 0.25 s the 0.2 s sequence is done, the 0.5 s tween is half way, and the two
        // one-second tweens are still running, ready to be killed and orphaned.
        s.Run(0.25);
        // The counters keep growing over the rounds, so the checks below compare with a copy taken
        // just before the kill.
        const Counts killedBefore = killed, orphanedBefore = orphaned;
        toKill.Kill();
        owner->Destroy();
        s.Run(1);
        EXPECT_EQ(killed.updates, killedBefore.updates);
        EXPECT_EQ(orphaned.updates, orphanedBefore.updates + 1);  // the step of the frame it was destroyed in
        // The first round may take blocks from the heap; its level is the mark that the other 19
        // rounds must not exceed.
        if (round == 0) heapAfterFirstRound = manager->HeapBlocks();
    }
    EXPECT_EQ(manager->HeapBlocks(), heapAfterFirstRound);
    EXPECT_EQ(manager->ActiveCount(), 0u);
    EXPECT_EQ(finished.completes, kRounds);
    EXPECT_EQ(finished.kills, kRounds);  // OnKill follows OnComplete
    EXPECT_EQ(sequenced.completes, kRounds);
    EXPECT_EQ(killed.completes, 0);
    EXPECT_EQ(killed.kills, kRounds);
    EXPECT_EQ(orphaned.completes + orphaned.kills, 0);
    // The finished tween of the last round moved to 19, so reused memory still wrote the newest
    // end value.
    EXPECT_FLOAT_EQ(s.rect->anchored.x, float(kRounds - 1));
}

TEST(TweenTest, ATweenMayKillItselfFromItsOwnCallback) {
    Stage s;
    int updates = 0;
    TweenHandle tween;
    // The callback reads the handle through a reference, so the variable is declared first and
    // assigned before Run steps the tween.
    tween = Tweens::MoveAnchoredX(*s.rect, 10, 1).OnUpdate([&] {
        ++updates;
        tween.Kill();
    });
    s.Run(1.0);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tween.IsActive());
}

// At 0.5 s one pass of 0.4 s is over and a quarter of the next is done. Restart is on its way down
// again at 0.9, while yoyo is coming back up from 0.6 and stands at 0.7. Exactly at 0.4 s restart
// already shows its start value and yoyo its turning point.
TEST(TweenTest, LoopsRestartOrGoBackAndForth) {
    // Alpha 1 -> 0.6 over 0.4 s, linear, without end.
    const struct {
        double time;
        float restart;
        float yoyo;
    } rows[] = {{0.2, 0.8f, 0.8f}, {0.4, 1.0f, 0.6f}, {0.5, 0.9f, 0.7f},
                {0.8, 1.0f, 1.0f}, {0.9, 0.9f, 0.9f}, {1.0, 0.8f, 0.8f}};
    Stage s;
    auto* restartImage = s.obj->AddComponent<tween_test::FakeImage>();
    restartImage->color.a = 1;
    s.image->color.a = 1;
    Tweens::Fade(*restartImage, 0.6f, 0.4).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    Tweens::Fade(*s.image, 0.6f, 0.4).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    double now = 0;
    for (const auto& r : rows) {
        // Run takes a duration while the rows hold absolute times, so the rows must stay in
        // ascending order.
        s.Run(r.time - now);
        now = r.time;
        EXPECT_NEAR(restartImage->color.a, r.restart, 1e-5) << r.time;
        EXPECT_NEAR(s.image->color.a, r.yoyo, 1e-5) << r.time;
    }

    // Two yoyo passes end where they started, and complete.
    Stage t;
    int completes = 0;
    // No ease is set here, so the middle of the way back is only checked to be below 1, not for an
    // exact value.
    Tweens::Fade(*t.group, 0, 0.4).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completes; });
    t.Run(0.6);
    EXPECT_LT(t.group->alpha, 1.0f);
    t.Run(0.2);
    EXPECT_FLOAT_EQ(t.group->alpha, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST(TweenTest, ADelayOnRealTimeRunsOnceItsTimeHasPassed) {
    Stage s;
    int calls = 0;
    Tweens::DelayedCall(
        0.5, [&] { ++calls; }, *s.rect)
        .SetRealTime();
    float value = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1, *s.rect)
        .SetEase(Ease::Linear)
        .SetDelay(0.5)
        .SetRealTime();
    // Destroyed before the first step. Its callback would add 100, which could not be mistaken for
    // the single expected call.
    Object* gone = s.h.Scenes().ActiveScene()->CreateObject("gone");
    Tweens::DelayedCall(
        0.5, [&] { calls += 100; }, *gone)
        .SetRealTime();
    gone->Destroy();

    s.Run(0.45);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(value, 0);
    // Brings the total to exactly 0.5 s, where the call is due; the value tween's delay ends at
    // the same moment.
    s.Run(0.05);
    EXPECT_EQ(calls, 1);
    s.Run(0.5);
    EXPECT_EQ(calls, 1);
    // One second in total less the 0.5 s delay leaves half of the one-second tween.
    EXPECT_NEAR(value, 0.5f, 1e-5);
}

TEST(TweenTest, FromValuesAreSetAtOnceAndTheTweenRunsFromThem) {
    Stage s;
    // From takes effect while the sequence is being built, although the scale tween itself has to
    // wait for the 0.2 s interval.
    Tweens::NewSequence(*s.obj).AppendInterval(0.2).Append(
        Tweens::Scale(*s.rect, 1.0f, 0.5).From({0, 0}).SetEase(Ease::Linear));
    float value = 5;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1, *s.rect)
        .From(0)
        .SetDelay(1)
        .SetEase(Ease::Linear);
    EXPECT_EQ(s.rect->scale, Vec2(0, 0));  // before any step
    EXPECT_FLOAT_EQ(value, 0);

    s.Run(0.15);
    EXPECT_EQ(s.rect->scale, Vec2(0, 0));
    // 0.45 s in total, so 0.25 s into the 0.5 s scale tween: half way.
    s.Run(0.3);
    EXPECT_NEAR(s.rect->scale.x, 0.5f, 1e-5);
    // 1.0 s in total: the scale ended at 0.7 s, and the value tween's delay is only just over, so
    // the value is still 0.
    s.Run(0.55);
    EXPECT_FLOAT_EQ(s.rect->scale.y, 1);
    EXPECT_NEAR(value, 0, 1e-5);
    s.Run(0.5);
    EXPECT_NEAR(value, 5, 1e-4);
    s.Run(0.5);
    EXPECT_FLOAT_EQ(value, 10);
}

}  // namespace
