// The chase-light draw under a fixed-step clock: the lights of each game whatever the winner, the stop,
// the pulse and the hold, and a second draw refused while one runs.
#include "TakeGame/ChaseLight/ChaseLightRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TakeGame/ChaseLight/ChaseLightRow.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// What one whole draw showed, gathered frame by frame. The times are seconds since Start, and a
// stoppedOn of -1 means that no stop was seen.
struct Draw {
    std::vector<int> chase;  // slots lit before the stop
    int stoppedOn = -1;
    double stopAt = 0, pulseEndAt = 0, releaseAt = 0;
    float endScale = 0;
};

// Steps a draw until it no longer plays, with 20 simulated seconds as the bound so that a draw
// that never ends fails in the checks and does not hang.
Draw RunDraw(const ChaseSettings& settings, int winner) {
    ChaseLightRun run(settings);
    EXPECT_TRUE(run.Start(winner));
    Draw d;
    double t = 0;
    while (run.Playing() && t < 20) {
        t += kFrame;
        const ChaseFrame f = run.Step(kFrame);
        // The stop is tested before the plain light because the stopping frame carries a lit slot
        // too. Counting it as chase would make the sequence depend on the winner.
        if (f.stopped) {
            d.stoppedOn = *f.lit;
            d.stopAt = t;
        } else if (f.lit) {
            d.chase.push_back(*f.lit);
        }
        if (f.pulseEnded) {
            d.pulseEndAt = t;
            d.endScale = *f.winnerScale;
        }
        if (f.released) d.releaseAt = t;
    }
    return d;
}

// The expected chase: slots in order from 0, wrapping round. Laps(10, 22) runs through 0 to 9
// twice and ends with 0, 1.
std::vector<int> Laps(int slots, int count) {
    std::vector<int> lit;
    for (int i = 0; i < count; ++i) lit.push_back(i % slots);
    return lit;
}

TEST(ChaseLightRun, EachGameLightsTheSameSlotsWhateverTheWinnerThenStopsOnIt) {
    struct Case {
        const ChaseLightRow& row;
        int steps, lastLit;
    };
    // The last slot follows from the step count: with 10 positions the 22nd step lights 21 % 10 =
    // 1, and with 12 the 25th lights 24 % 12 = 0.
    for (const Case& c : {Case{ChaseLightRow::DizirAviro(), 22, 1}, Case{ChaseLightRow::Zereduza(), 25, 0}}) {
        EXPECT_EQ(ChaseLightRun::ChaseSlots(c.row.chase), Laps(c.row.Positions(), c.steps)) << c.row.scene;
        // The first slot, one in the middle and the last one. The chase must be identical for the
        // three, so the lights never give the winner away before the stop.
        for (int winner : {0, 5, c.row.Positions() - 1}) {
            const Draw d = RunDraw(c.row.chase, winner);
            ASSERT_EQ(d.chase.size(), static_cast<size_t>(c.steps)) << c.row.scene << " winner " << winner;
            EXPECT_EQ(d.chase, Laps(c.row.Positions(), c.steps));
            EXPECT_EQ(d.chase.back(), c.lastLit);
            EXPECT_EQ(d.stoppedOn, winner);
            // 0.5 s lead-in and the step delays, each ending on a frame; then 1 s of pulse and 1.5 s of hold.
            EXPECT_NEAR(d.pulseEndAt - d.stopAt, 1.0, 2 * kFrame);
            EXPECT_NEAR(d.releaseAt - d.pulseEndAt, 1.5, 2 * kFrame);
            EXPECT_FLOAT_EQ(d.endScale, 1.1f);
        }
    }
    // Each delay ends on a frame and can overrun by up to one, so the tolerance grows with the
    // number of steps: 24 frames for 22 steps, 27 for 25.
    EXPECT_NEAR(RunDraw(ChaseLightRow::DizirAviro().chase, 3).stopAt, 0.5 + 5.225, 24 * kFrame);
    EXPECT_NEAR(RunDraw(ChaseLightRow::Zereduza().chase, 3).stopAt, 0.5 + 5.0, 27 * kFrame);
}

TEST(ChaseLightRun, ThePulseStartsOnTheFrameOfTheStop) {
    ChaseLightRun run(ChaseLightRow::DizirAviro().chase);
    ASSERT_TRUE(run.Start(4));
    ChaseFrame f;
    while (!f.stopped) f = run.Step(kFrame);
    ASSERT_TRUE(f.winnerScale);
    // The stopping frame already advances the pulse by one whole frame: 12 / 60 = 0.2 rad, whose
    // sine of about 0.199 gives a scale near 1.024.
    EXPECT_FLOAT_EQ(*f.winnerScale, 1 + 0.12f * std::sin(12 * static_cast<float>(kFrame)));
}

TEST(ChaseLightRun, ASecondDrawWhileOneRunsIsIgnored) {
    ChaseLightRun run(ChaseLightRow::Zereduza().chase);
    // Twelve slots are numbered 0 to 11, so 12 is refused and the run stays idle, ready for a
    // valid start.
    EXPECT_FALSE(run.Start(12)) << "no such slot";
    EXPECT_FALSE(run.Playing());
    ASSERT_TRUE(run.Start(7));
    // A hundred frames are about 1.7 s, well inside the chase of roughly 5.5 s, so the second
    // Start meets a running draw.
    for (int i = 0; i < 100; ++i) run.Step(kFrame);
    EXPECT_FALSE(run.Start(2));
    // The refused call must leave the running draw's winner as it was. Only once the draw has
    // played out is slot 2 accepted.
    EXPECT_EQ(run.Winner(), 7);
    while (run.Playing()) run.Step(kFrame);
    EXPECT_TRUE(run.Start(2));
}

}  // namespace
