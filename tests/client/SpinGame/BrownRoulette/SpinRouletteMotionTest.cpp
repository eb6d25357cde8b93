// The spin wheel's free spin and settle: the ball lands in the server's pocket whatever the start angles
// and frame steps, the number is looked at once at the free spin's end, and the ring follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>

#include "SpinGame/BrownRoulette/RoundWheelMotion.h"
#include "SpinGame/BrownRoulette/SpinRouletteMotion.h"

namespace {

// Tests the arithmetic of the ball wheel and of the ring without a scene, by calling their Step
// with chosen frame lengths. Spin plays the game's part for the ball wheel: it starts a free spin,
// hands over the number at a given time and steps until the motion reports something other than
// Running. The ring works in another order, taking its number after its spin is over. The angles
// grow over many turns, so Wrap folds them into one turn and Gap compares them on the circle; a
// landing is judged by the ball's angle minus the wheel's, since both move.
double Wrap(double degrees) {
    double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360 : r;
}

// The gap between two angles on the circle, 0..180.
double Gap(double a, double b) {
    // For 359.9 and 0.1 the difference folds to 359.8, and the shorter way round is 0.2.
    double d = Wrap(a - b);
    return std::min(d, 360 - d);
}

// How a run ended and how long it took, counted in whole frames, so the time can pass the true end
// by part of a frame.
struct Landing {
    SpinStep end = SpinStep::Running;
    double seconds = 0;
    double ballTravel = 0;  // during the settle
};

// Runs a free spin with the result handed over at `answerAt`, frames from `step`, until it ends.
template <class Step>
Landing Spin(SpinRouletteMotion& wheel, double answerAt, int number, Step step) {
    // Read before the spin starts, as the travel is measured from here.
    const double ballStart = wheel.BallAngle();
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(wheel.SpinWithoutNumber());
    Landing landing;
    // The limit stops a wheel that fails to end; even at the shortest step used here, 1/90 s, it
    // allows about 55 s.
    for (int frame = 0; frame < 5000; ++frame) {
        const double dt = step(frame);
        // The number goes in before the step of the frame that reaches answerAt, so that frame
        // already knows it.
        if (!wheel.ResultReceived() && landing.seconds + dt >= answerAt) wheel.ReceiveServerResult(number);
        landing.seconds += dt;
        landing.end = wheel.Step(dt);
        if (landing.end != SpinStep::Running) break;
    }
    // The free spin ends with the ball exactly its five turns on.
    landing.ballTravel = wheel.BallAngle() - (ballStart + 5 * 360);
    return landing;
}

TEST(SpinRouletteMotion, LandsOnEveryNumberFromAnyStartAndFrameSteps) {
    const SpinRouletteDef def;
    // A fixed seed gives the same starts and answer times on every run, so a failure can be
    // repeated.
    std::mt19937 random(37);
    // The latest answer, 3.95 s, falls in a frame that begins before then, so even with the
    // longest step of 1/20 s the number arrives before the free spin ends at 4 s.
    std::uniform_real_distribution<double> idle(0, 9), answer(0.05, 3.95), jitter(1.0 / 90, 1.0 / 20);
    const std::vector<std::pair<const char*, std::function<double(int)>>> steps{
        {"60 Hz", [](int) { return 1.0 / 60; }},
        {"30 Hz", [](int) { return 1.0 / 30; }},
        {"jittered", [&](int) { return jitter(random); }},
    };
    for (const auto& [name, step] : steps) {
        // One wheel through all 37 numbers in a shuffled order: each spin starts where the last one and
        // an idle turn of random length left wheel and ball.
        SpinRouletteMotion wheel(def);
        wheel.Rest(0);
        std::vector<size_t> pockets(def.wheel.wheelOrder.size());
        // These are positions in wheelOrder, not numbers; the number is looked up from the
        // position further down.
        std::iota(pockets.begin(), pockets.end(), 0);
        std::shuffle(pockets.begin(), pockets.end(), random);
        for (size_t pocket : pockets) {
            const int number = def.wheel.wheelOrder[pocket];
            // Moves wheel and ball on by a random time, so the spins do not all start from a neat
            // resting place.
            wheel.Idle(idle(random));
            const Landing l = Spin(wheel, answer(random), number, step);
            ASSERT_EQ(l.end, SpinStep::Rested) << name << " " << number;
            EXPECT_LT(
                Gap(wheel.BallAngle() - wheel.WheelAngle(), wheel.PocketAngle(static_cast<int>(pocket))),
                1e-6)
                << name << " " << number;
            // The ball may not simply drop into a near pocket, however close it is when the free
            // spin ends.
            EXPECT_GE(l.ballTravel, 720) << "at least two extra turns: " << name << " " << number;
            EXPECT_EQ(wheel.BallRadius(), def.wheel.ballRadius);
            EXPECT_GE(wheel.SettleTime(), 3.5);
            EXPECT_LE(wheel.SettleTime(), 4.9);
            EXPECT_FALSE(wheel.IsSpinning());
        }
    }
}

TEST(SpinRouletteMotion, FreeSpinTurnsAtItsSpeedsAndShrinksTheBallsRadius) {
    SpinRouletteMotion wheel;
    wheel.Rest(0);
    EXPECT_DOUBLE_EQ(wheel.WheelSpeed(), 432);
    EXPECT_DOUBLE_EQ(wheel.BallSpeed(), 450);
    ASSERT_TRUE(wheel.SpinWithoutNumber());
    EXPECT_EQ(wheel.BallRadius(), 180);
    EXPECT_FALSE(wheel.SpinWithoutNumber()) << "a second spin while spinning is ignored";
    // 120 frames of 1/60 s are 2 s, half the free spin. The wheel turns towards negative angles
    // and the ball towards positive ones, and the radius has come down by 25. The tolerances allow
    // for rounding summed over the frames.
    for (int i = 0; i < 120; ++i) wheel.Step(1.0 / 60);
    EXPECT_NEAR(wheel.WheelAngle(), -432 * 2, 1e-9);
    EXPECT_NEAR(wheel.BallAngle(), 450 * 2, 1e-9);
    EXPECT_NEAR(wheel.BallRadius(), 155, 1e-9);
}

// The two times lie on either side of the free spin's 4 s. In the later case the loop in Spin
// breaks off first, so the number is not handed over at all.
TEST(SpinRouletteMotion, TheNumberCountsOnlyUntilTheFreeSpinEnds) {
    struct Case {
        double answerAt;
        SpinStep end;
    };
    for (const Case c : {Case{3.9, SpinStep::Rested}, Case{4.1, SpinStep::NoResult}}) {
        SpinRouletteMotion wheel;
        wheel.Rest(0);
        const Landing l = Spin(wheel, c.answerAt, 17, [](int) { return 1.0 / 60; });
        EXPECT_EQ(l.end, c.end) << c.answerAt;
        if (c.end == SpinStep::NoResult) {
            EXPECT_NEAR(l.seconds, 4.0, 0.05) << "halted at the free spin's end";
            EXPECT_EQ(wheel.Step(1.0 / 60), SpinStep::Idle) << "the wheel stays where it is";
        }
    }
}

TEST(SpinRouletteMotion, ANumberOffTheWheelStopsWithoutAReveal) {
    SpinRouletteMotion wheel;
    wheel.Rest(0);
    // The wheel holds 0 to 36, so 37 is the first number past it. The outcome differs from
    // NoResult: a number came but has no pocket.
    const Landing l = Spin(wheel, 1.0, 37, [](int) { return 1.0 / 60; });
    EXPECT_EQ(l.end, SpinStep::OffWheel);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_FALSE(wheel.Rest(37));
    EXPECT_FALSE(wheel.SpinToNumber(-1));
}

TEST(SpinRouletteMotion, RestsNumbersAtTheirPockets) {
    SpinRouletteMotion wheel;
    ASSERT_TRUE(wheel.Rest(0));
    EXPECT_EQ(wheel.BallAngle() - wheel.WheelAngle(), 0);
    ASSERT_TRUE(wheel.Rest(26));
    // 26 is the last of the 37 pockets: 36 x 360 / 37 = 350.27, negative because the pockets are
    // counted against the positive sense.
    EXPECT_NEAR(wheel.BallAngle() - wheel.WheelAngle(), -350.27, 0.01);
}

TEST(SpinRouletteMotion, SpinToAKnownNumberEndsInItsPocket) {
    SpinRouletteMotion wheel;
    wheel.Rest(5);
    ASSERT_TRUE(wheel.SpinToNumber(32));
    SpinStep end = SpinStep::Running;
    double t = 0;
    // The time limit ends the loop should the wheel keep running.
    while (end == SpinStep::Running && t < 10) {
        end = wheel.Step(1.0 / 30);
        t += 1.0 / 30;
    }
    EXPECT_EQ(end, SpinStep::Rested);
    EXPECT_NEAR(t, 5, 0.05);
    // 32 lies next to 0 in the wheel's order, hence pocket 1.
    EXPECT_LT(Gap(wheel.BallAngle() - wheel.WheelAngle(), wheel.PocketAngle(1)), 1e-6);
}

// The ring needs its calls in this order: BeginSpin, Step until SpinOver, SettleOn with the
// number, then Step until Rested. The caller chooses the number between the two phases.
TEST(RoundWheelMotion, SettlesOnTheNumberAfterItsSpin) {
    for (int number : {0, 26, 17}) {
        RoundWheelMotion ring;
        ring.Rest(5);
        ASSERT_TRUE(ring.BeginSpin());
        EXPECT_FALSE(ring.BeginSpin());
        RingStep step = RingStep::Running;
        double t = 0;
        while (step == RingStep::Running) {
            step = ring.Step(1.0 / 60);
            t += 1.0 / 60;
        }
        ASSERT_EQ(step, RingStep::SpinOver);
        EXPECT_NEAR(t, 5, 0.05);
        ASSERT_TRUE(ring.SettleOn(number));
        EXPECT_DOUBLE_EQ(ring.SettleTime(), 3.4);
        // The work is done in the condition; the last value stays in step for the check below.
        while ((step = ring.Step(1.0 / 60)) == RingStep::Running) {
        }
        EXPECT_EQ(step, RingStep::Rested);
        EXPECT_LT(Gap(ring.Angle(), ring.NumberAngle(*ring.IndexOf(number))), 1e-6) << number;
    }
}

TEST(RoundWheelMotion, ANumberOffTheRingStopsIt) {
    RoundWheelMotion ring;
    ring.BeginSpin();
    while (ring.Step(0.1) == RingStep::Running) {
    }
    // Refusing the number also ends the spin, so the ring is not left waiting for another one.
    EXPECT_FALSE(ring.SettleOn(40));
    EXPECT_FALSE(ring.IsSpinning());
    // Folds any angle into one turn: -10 + 360 = 350 and 725 - 720 = 5.
    EXPECT_DOUBLE_EQ(RoundWheelMotion::Repeat(-10), 350);
    EXPECT_DOUBLE_EQ(RoundWheelMotion::Repeat(725), 5);
}

}  // namespace
