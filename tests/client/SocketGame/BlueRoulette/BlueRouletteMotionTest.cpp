// The Blue and Green roulette's wheel arithmetic: the ball lands in the drawn pocket after the wheel's
// six turns back and at least ten of its own whatever the angles it starts from, the radius closes from
// 180 to 130, a spin asked for during a spin or to a number off the wheel changes nothing, the side ring
// ends six turns and the way to the number further back, and the clock ring's share and colour bands.
#include <gtest/gtest.h>

#include <cmath>

#include "Roulette/WheelSpinMotion.h"
#include "SocketGame/BlueRoulette/BlueRouletteClockFill.h"
#include "SocketGame/BlueRoulette/SideWheelMotion.h"

namespace {

constexpr double kPocket = 360.0 / 37;

double Mod360(double x) {
    return x - 360 * std::floor(x / 360);
}

void RunOut(WheelSpinMotion& m) {
    for (int i = 0; i < 1000 && !m.StepSpin(1.0 / 60); ++i) {
    }
}

TEST(BlueRouletteWheelMotion, SpinToTwentySixFromRestEndsAtItsAnglesWithTheBallInItsPocket) {
    WheelSpinMotion m;
    ASSERT_TRUE(m.Rest(0));
    ASSERT_TRUE(m.BeginSpin(26));
    EXPECT_DOUBLE_EQ(m.BallRadius(), 180);
    EXPECT_FALSE(m.BeginSpin(5));  // a second spin during the spin is ignored
    m.StepSpin(4);
    EXPECT_GT(m.BallRadius(), 130);
    EXPECT_LT(m.BallRadius(), 180);
    EXPECT_TRUE(m.StepSpin(4));
    EXPECT_DOUBLE_EQ(m.WheelAngle(), -6 * 360);
    EXPECT_NEAR(m.BallAngle(), 9.73 + 10 * 360, 0.01);
    EXPECT_NEAR(m.BallAngle() - m.WheelAngle(), 9.73 + 16 * 360, 0.01);
    EXPECT_DOUBLE_EQ(m.BallRadius(), 130);
    EXPECT_EQ(m.CurrentPocketIndex(), 36);
}

TEST(BlueRouletteWheelMotion, TheBallLandsInPocketTwentySixFromEveryStartAngle) {
    for (double idleSeconds : {0.0, 0.3, 1.7, 9.25, 18.0, 123.4}) {
        for (int last : {0, 26, 17, 3}) {
            WheelSpinMotion m;
            m.Rest(last);
            m.Idle(idleSeconds);  // the wheel and the ball have turned on together
            const double w0 = m.WheelAngle(), b0 = m.BallAngle();
            ASSERT_TRUE(m.BeginSpin(26));
            RunOut(m);
            SCOPED_TRACE(testing::Message() << "idle " << idleSeconds << " last " << last);
            EXPECT_DOUBLE_EQ(m.WheelAngle(), w0 - 2160);
            EXPECT_GE(m.BallAngle(), b0 + 3600);
            EXPECT_LE(m.BallAngle(), b0 + 3600 + 360 + 1e-6);
            EXPECT_NEAR(Mod360(m.BallAngle() - m.WheelAngle()), Mod360(-36 * kPocket), 1e-6);
        }
    }
}

TEST(BlueRouletteWheelMotion, NumbersOffTheWheelChangeNothing) {
    WheelSpinMotion m;
    m.Rest(17);
    const double ball = m.BallAngle();
    for (int n : {-1, 37, 100}) {
        EXPECT_FALSE(m.Rest(n));
        EXPECT_FALSE(m.BeginSpin(n));
    }
    EXPECT_EQ(m.BallAngle(), ball);
    EXPECT_FALSE(m.IsSpinning());
}

TEST(SideWheelMotion, EndsSixTurnsAndTheWayToTheNumberBackRestingOnItsPocket) {
    SideWheelMotion ring;
    ASSERT_TRUE(ring.Rest(0));
    EXPECT_EQ(ring.Angle(), 0);
    for (int n : {26, 26, 0, 32, 3}) {
        const double start = ring.Angle();
        ASSERT_TRUE(ring.BeginSpin(n));
        EXPECT_FALSE(ring.BeginSpin(7));  // ignored during a spin
        bool ended = false;
        for (int i = 0; i < 1000 && !ended; ++i) ended = ring.Step(1.0 / 30);
        ASSERT_TRUE(ended);
        const double turned = start - ring.Angle();
        EXPECT_GE(turned, 6 * 360 - 1e-9);
        EXPECT_LT(turned, 7 * 360);
        EXPECT_NEAR(Mod360(ring.Angle()), Mod360(ring.CurrentPocketIndex() * kPocket), 1e-6);
        EXPECT_EQ(ring.WinningNumber(), n);
    }
    EXPECT_FALSE(ring.BeginSpin(37));
    EXPECT_FALSE(ring.Rest(-1));
    EXPECT_EQ(ring.WinningNumber(), 3);
}

TEST(BlueRouletteClockFill, ShareOfFortySecondsAndTheColourAtItsBorders) {
    const platform::Color green{0.19215687f, 1, 0, 0.6392157f};
    const platform::Color yellow{0.95686275f, 0.98039216f, 0, 0.6392157f};
    const platform::Color red{1, 0, 0, 0.6392157f};
    struct Case {
        int seconds;
        float fill;
        platform::Color colour;
    };
    for (const Case& c :
         {Case{40, 1, green}, Case{20, 0.5f, green}, Case{16, 0.4f, green}, Case{15, 0.375f, yellow},
          Case{6, 0.15f, yellow}, Case{5, 0.125f, red}, Case{0, 0, red}, Case{55, 1, green}}) {
        const BlueRouletteClockFill f = BlueRouletteClockFill::For(c.seconds, 40);
        EXPECT_FLOAT_EQ(f.fill, c.fill) << c.seconds;
        EXPECT_EQ(f.colour, c.colour) << c.seconds;
    }
}

}  // namespace
