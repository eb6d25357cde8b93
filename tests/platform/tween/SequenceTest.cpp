// Sequences on the stepped engine: long and short frames agree, element boundaries, the sequence's own
// ease, and loops of a whole sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenStage.h"

using namespace platform;
using tween_test::Stage;

namespace {

// Two tweens of one member back to back, a join, an insert, callbacks and an interval; 0.35 s a pass.
Sequence BuildMixed(Stage& s, std::vector<std::string>& log) {
    // The first move takes 0 - 0.15 with "a" at its end. The callback does not shift the point
    // Join uses, so the rotation starts with that move and takes 0 - 0.2. The second move follows
    // at 0.2 - 0.3, and the interval with "end" brings the pass to 0.35. The inserted scale runs
    // over 0.05 - 0.15 and adds no length.
    return Tweens::NewSequence(*s.obj)
        .Append(Tweens::MoveAnchoredX(*s.rect, 10, 0.15))
        .AppendCallback([&log] { log.push_back("a"); })
        .Join(Tweens::RotateZ(*s.rect, 45, 0.2))
        .Append(Tweens::MoveAnchoredX(*s.rect, -5, 0.1).SetEase(Ease::InBack))
        .Insert(0.05, Tweens::Scale(*s.rect, 2.0f, 0.1).SetEase(Ease::OutElastic))
        .AppendInterval(0.05)
        .AppendCallback([&log] { log.push_back("end"); })
        .SetEase(Ease::OutCubic)
        .OnComplete([&log] { log.push_back("complete"); });
}

// What one playback leaves behind, in a form that two runs can be compared by.
struct Outcome {
    // Anchored x, rotation, scale x and scale y, in that order.
    std::vector<float> values;
    std::vector<std::string> log;
    bool active;
};

// Plays one second of the mixed sequence in equal frames, so runs with different frame counts
// cover the same time. The callbacks write to out.log by reference, which is why the outcome
// exists before the sequence is built.
Outcome Play(int loops, LoopType type, int frames) {
    Stage s;
    Outcome out;
    Sequence sequence = BuildMixed(s, out.log).SetLoops(loops, type);
    for (int i = 0; i < frames; ++i) s.h.Step(1.0 / frames);
    out.values = {s.rect->anchored.x, s.rect->rotation, s.rect->scale.x, s.rect->scale.y};
    out.active = sequence.IsActive();
    return out;
}

TEST(SequenceTest, OneLongFrameEndsWhereSixtyShortFramesDo) {
    // After one second these stand in three different states: finished, part-way through the last
    // pass, and never ending.
    const struct {
        const char* name;
        int loops;
        LoopType type;
    } cases[] = {{"once", 1, LoopType::Restart},
                 {"three restarts, ending in the third", 3, LoopType::Restart},
                 {"endless yoyo", -1, LoopType::Yoyo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome once = Play(c.loops, c.type, 1);
        Outcome many = Play(c.loops, c.type, 60);
        ASSERT_EQ(once.values.size(), many.values.size());
        for (size_t i = 0; i < once.values.size(); ++i)
            EXPECT_NEAR(once.values[i], many.values[i], 1e-4) << i;
        // The logs must match in order too: one long frame has to run each callback it jumps over,
        // in every pass.
        EXPECT_EQ(once.log, many.log);
        EXPECT_EQ(once.active, many.active);
    }
    Outcome once = Play(1, LoopType::Restart, 1);
    // Compared exactly, because a finished tween has to land on its target and not merely near it.
    EXPECT_EQ(once.values, (std::vector<float>{-5, 45, 2, 2}));
    EXPECT_EQ(once.log, (std::vector<std::string>{"a", "end", "complete"}));
    // Three passes of 0.35 s: two full ones, then one second ends 0.3 s into the third.
    EXPECT_EQ(Play(3, LoopType::Restart, 1).log, (std::vector<std::string>{"a", "end", "a", "end", "a"}));
    // The second pass runs backwards and logs nothing. The third is forward and 0.3 s in, where
    // OutCubic puts the timeline at about 0.349: past "a" at 0.15 but just short of "end" at 0.35.
    EXPECT_EQ(Play(-1, LoopType::Yoyo, 60).log, (std::vector<std::string>{"a", "end", "a"}));
}

TEST(SequenceTest, ElementsStartAndEndOnTheirBoundaries) {
    Stage s;
    double calledAt = -1, completedAt = -1;
    double now = 0;
    // Replaces the default ease so that the expected values below are plain proportions of time.
    auto linear = [](auto tween) { return tween.SetEase(Ease::Linear); };
    Sequence sequence = Tweens::NewSequence(*s.obj)
                            .Append(linear(Tweens::MoveAnchoredX(*s.rect, 10, 1)))   // A: 0 - 1
                            .AppendInterval(0.5)                                     // 1 - 1.5
                            .Join(linear(Tweens::FillAmount(*s.image, 1, 0.5)))      // E: with the interval
                            .Append(linear(Tweens::MoveAnchoredY(*s.rect, 10, 1)))   // B: 1.5 - 2.5
                            .Join(linear(Tweens::RotateZ(*s.rect, 100, 1)))          // C: with B
                            .Insert(0.5, linear(Tweens::Scale(*s.rect, 2.0f, 0.5)))  // D: 0.5 - 1
                            .AppendCallback([&] { calledAt = now; })                 // 2.5
                            .PrependInterval(0.5)                                    // everything + 0.5
                            .OnComplete([&] { completedAt = now; });
    // 0.5 prepended, 1 for A, 0.5 for the interval and 1 for B; joined and inserted tweens fall
    // within these.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 3.0);

    const double dt = 0.05;
    // Entry 0 holds the starting values, so that entry k is the state at time k x dt.
    std::vector<std::vector<float>> frames{{0, 1, 0, 0, 0}};
    // 62 frames reach 3.1 s, beyond both the end at 3.0 and the last row at 3.05.
    for (int k = 1; k <= 62; ++k) {
        // Set before the step so that a callback records the time of the frame it runs in.
        now = k * dt;
        s.h.Step(dt);
        frames.push_back(
            {s.rect->anchored.x, s.rect->scale.x, s.image->fill, s.rect->anchored.y, s.rect->rotation});
    }
    // The order must match the values pushed for each frame above.
    enum { X, SCALE, FILL, Y, ROT };
    const struct {
        double time;
        int field;
        float value;
    } rows[] = {
        {0.45, X, 0},       {0.50, X, 0},     {0.55, X, 0.5f},  {1.45, X, 9.5f},     {1.50, X, 10},
        {1.55, X, 10},      {0.95, SCALE, 1}, {1.00, SCALE, 1}, {1.05, SCALE, 1.1f}, {1.45, SCALE, 1.9f},
        {1.50, SCALE, 2},   {1.55, SCALE, 2}, {1.45, FILL, 0},  {1.50, FILL, 0},     {1.55, FILL, 0.1f},
        {1.95, FILL, 0.9f}, {2.00, FILL, 1},  {2.05, FILL, 1},  {1.95, Y, 0},        {2.00, Y, 0},
        {2.05, Y, 0.5f},    {2.95, Y, 9.5f},  {3.00, Y, 10},    {3.05, Y, 10},       {2.05, ROT, 5},
        {3.00, ROT, 100},
    };
    // For example, D is inserted at 0.5 and shifted to 1.0 by the prepended interval. At 1.05 it
    // has done 0.05 of its 0.5 s, a tenth of the way from 1 to 2, hence 1.1.
    for (const auto& r : rows) {
        // Rounded, because a quotient such as 1.45 / 0.05 may fall just below 29 and truncating it
        // would pick the frame before.
        size_t k = static_cast<size_t>(std::lround(r.time / dt));
        EXPECT_NEAR(frames[k][r.field], r.value, 1e-4) << "field " << r.field << " at " << r.time;
    }
    EXPECT_NEAR(calledAt, 3.0, 1e-9);
    EXPECT_NEAR(completedAt, 3.0, 1e-9);
    EXPECT_FALSE(sequence.IsActive());
}

TEST(SequenceTest, TheSequenceEaseMapsItsWholeTimeline) {
    Stage s;
    double calledAt = -1;
    double now = 0;
    Tweens::NewSequence(*s.obj)
        .Append(Tweens::MoveAnchoredX(*s.rect, 1, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { calledAt = now; })
        .Append(Tweens::MoveAnchoredX(*s.rect, 2, 1).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    std::vector<float> x{0};
    for (int k = 1; k <= 40; ++k) {
        // Callbacks can only read multiples of 0.05 here: one that falls due at 1.414 s runs in
        // frame 29 and records 1.45.
        now = k * 0.05;
        s.h.Step(0.05);
        x.push_back(s.rect->anchored.x);
    }
    EXPECT_NEAR(x[20], 0.5f, 1e-4);    // 1 s of 2: the timeline stands at 2 x 0.25
    // Timeline 1.125 is 0.125 into the second move, which goes from 1 to 2, so x equals the
    // timeline position.
    EXPECT_NEAR(x[30], 1.125f, 1e-4);  // 1.5 s: 2 x 0.5625
    EXPECT_FLOAT_EQ(x[40], 2);
    // The callback at timeline 1.0 runs when the eased time gets there: after 2 x sqrt(0.5) = 1.414 s.
    EXPECT_NEAR(calledAt, 1.45, 1e-9);
}

TEST(SequenceTest, AWholeSequenceLoopsByRestartingOrGoingBackAndForth) {
    // x: 0 -> 12 over 0.6 s, then -> 0 over 0.4 s, linear; a callback at the end of each pass.
    const struct {
        // At 1.2 the restarting loop is 0.2 s into its second pass: 12 x 0.2 / 0.6 = 4. The yoyo
        // is on its way back at timeline 0.8, halfway down the second move, hence 6. At 2.1 both
        // are 0.1 s into a forward pass and agree on 2.
        double time;
        float restart;
        float yoyo;
    } rows[] = {{1.2, 4, 6}, {1.7, 9, 6}, {2.1, 2, 2}};
    Stage s;
    // A second rect on the same object lets both loop types run through the very same frames.
    auto* other = s.obj->AddComponent<tween_test::FakeRect>();
    int restartEnds = 0, yoyoEnds = 0;
    // The returned handle is dropped; the sequence keeps running without it. The counters are
    // captured by reference and so have to outlive the stepping below.
    auto build = [&s](tween_test::FakeRect& rect, int& ends, LoopType type) {
        Tweens::NewSequence(*s.obj)
            .Append(Tweens::MoveAnchoredX(rect, 12, 0.6).SetEase(Ease::Linear))
            .Append(Tweens::MoveAnchoredX(rect, 0, 0.4).SetEase(Ease::Linear))
            .AppendCallback([&ends] { ++ends; })
            .SetLoops(-1, type);
    };
    build(*s.rect, restartEnds, LoopType::Restart);
    build(*other, yoyoEnds, LoopType::Yoyo);
    double now = 0;
    for (const auto& r : rows) {
        // The rows hold absolute times, so only the difference from the previous row is played.
        s.Run(r.time - now);
        now = r.time;
        EXPECT_NEAR(s.rect->anchored.x, r.restart, 1e-4) << r.time;
        EXPECT_NEAR(other->anchored.x, r.yoyo, 1e-4) << r.time;
    }
    // Passes end at 1.0 and 2.0 s; the third is only 0.1 s old.
    EXPECT_EQ(restartEnds, 2);
    EXPECT_EQ(yoyoEnds, 1);  // callbacks run on forward passes only
}

}  // namespace
