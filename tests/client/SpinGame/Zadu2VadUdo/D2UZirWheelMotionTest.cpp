// The ten-segment wheel's arithmetic: where a spin starts from, where it ends, and when the number must
// have come.
#include "SpinGame/Zadu2VadUdo/D2UZirWheelMotion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kFrame = 1.0 / 60;

// Steps a spin to its end; the largest change between two frames tells of a jump.
struct SpinRun {
    WheelStep end = WheelStep::Running;
    double largestStep = 0;
};

SpinRun RunSpin(D2UZirWheelMotion& m, double dt = kFrame) {
    SpinRun run;
    double last = m.Angle();
    for (int i = 0; i < 100000 && run.end == WheelStep::Running; ++i) {
        run.end = m.Step(dt);
        run.largestStep = std::max(run.largestStep, std::abs(m.Angle() - last));
        last = m.Angle();
    }
    return run;
}

double OneTurn(double rotation) {
    return D2UZirWheelMotion::Repeat(rotation) == 360 ? 0 : D2UZirWheelMotion::Repeat(rotation);
}

TEST(D2UZirWheelMotion, StartsFromTheRestRotationWithoutAJump) {
    D2UZirWheelMotion m;
    ASSERT_TRUE(m.Rest(3));
    EXPECT_DOUBLE_EQ(m.Rotation(), 108);
    ASSERT_TRUE(m.Start(108));
    EXPECT_DOUBLE_EQ(m.Angle(), 252);
    EXPECT_DOUBLE_EQ(OneTurn(m.Rotation()), 108) << "the picture is where it was";
    m.Step(kFrame);
    ASSERT_TRUE(m.ReceiveServerResult(7));
    const SpinRun run = RunSpin(m);
    EXPECT_EQ(run.end, WheelStep::Stopped);
    // The ease-out sets off at most 4 x 720 / 3.5 degrees a second: a frame's turn, not a jump.
    EXPECT_LE(run.largestStep, 4 * 720 / 3.5 * kFrame);
}

TEST(D2UZirWheelMotion, EndsOneToTwoTurnsOnAtTheNumbersAngle) {
    // From a = 300 with 0: 300 + 60 + 360.
    D2UZirWheelDef still;
    still.speed = 0;  // so the angle at the wait's end is still 300
    D2UZirWheelMotion s(still);
    s.Start(60);
    ASSERT_DOUBLE_EQ(s.Angle(), 300);
    s.ReceiveServerResult(0);
    EXPECT_EQ(RunSpin(s).end, WheelStep::Stopped);
    EXPECT_DOUBLE_EQ(s.Final(), 720);
    EXPECT_DOUBLE_EQ(OneTurn(s.Rotation()), 0);

    for (int n = 0; n < 10; ++n) {
        for (double from : {0.0, 17.5, 108.0, 359.9}) {
            D2UZirWheelMotion w;
            w.Start(from);
            w.ReceiveServerResult(n);
            const double waitEnd = w.Angle() + 540 * 5.5;
            const SpinRun run = RunSpin(w, 1.0 / 30);
            ASSERT_EQ(run.end, WheelStep::Stopped) << n;
            EXPECT_NEAR(OneTurn(w.Rotation()), w.Def().numberAngles[n], 1e-6) << "number " << n;
            // Within a frame's turn of the wait's nominal end: one to two more turns.
            EXPECT_GE(w.Final() - waitEnd, 360 - 1e-6) << n;
            EXPECT_LE(w.Final() - waitEnd, 720 + 540.0 / 30) << n;
            EXPECT_FALSE(w.Spinning());
        }
    }
}

TEST(D2UZirWheelMotion, TakesTheNumberOnlyWhileTurningAtConstantSpeed) {
    struct Case {
        double arrivesAt;
        WheelStep end;
    };
    for (const Case c : {Case{5.4, WheelStep::Stopped}, Case{5.6, WheelStep::NoResult}}) {
        D2UZirWheelMotion m;
        EXPECT_FALSE(m.ReceiveServerResult(4)) << "no spin runs";
        m.Start(0);
        WheelStep step = WheelStep::Running;
        double t = 0;
        for (; t + 1e-9 < c.arrivesAt && step == WheelStep::Running; t += 0.1) step = m.Step(0.1);
        m.ReceiveServerResult(4);
        if (step == WheelStep::Running) step = RunSpin(m, 0.1).end;
        EXPECT_EQ(step, c.end) << "number at " << c.arrivesAt << " s";
    }
    D2UZirWheelMotion m;
    m.Start(0);
    EXPECT_FALSE(m.Start(90)) << "a second start while spinning";
    EXPECT_FALSE(m.ReceiveServerResult(10));
    EXPECT_FALSE(m.ReceiveServerResult(-1));
    EXPECT_FALSE(m.ResultReceived());
    EXPECT_FALSE(m.Rest(10));
}

}  // namespace
