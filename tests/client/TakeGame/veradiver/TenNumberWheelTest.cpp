// The ten-number wheel's spins and the bonus looks of both Ver Adiver games.
#include <gtest/gtest.h>

#include <cmath>

#include "TakeGame/veradiver/TenNumberWheel.h"
#include "TakeGame/veradiver/VeradiverBonus.h"

namespace {

float Mod360(float z) {
    return z - std::floor(z / 360.0f) * 360.0f;
}

// Runs a whole spin at 60 frames a second and returns the angle it rests at.
float RunSpin(const TenNumberSpinPath& path, float duration, float& lastBeforeStop, int& frames) {
    TenNumberSpinRun run(path, duration);
    lastBeforeStop = -path.start;
    frames = 0;
    for (;;) {
        const TenNumberSpinRun::Frame f = run.Step(1.0f / 60.0f);
        ++frames;
        if (f.stopped) return f.z;
        EXPECT_LE(f.z, lastBeforeStop) << "the angle only falls during a spin";
        lastBeforeStop = f.z;
    }
}

TEST(TenNumberWheel, SpinsTurnTheExtraTurnsAndRestOnTheNumber) {
    const NumberAngles angles = TenNumberWheel::DefaultAngles();
    for (int extra : {8, 6}) {
        // At rest on 0, a spin to 3: the extra turns plus 252 degrees, resting where 3 rests.
        const TenNumberSpinPath toThree = TenNumberWheel::PathTo(3, angles[0], angles, extra);
        EXPECT_FLOAT_EQ(toThree.start, 0);
        EXPECT_FLOAT_EQ(toThree.end - toThree.start, 252 + 360.0f * extra);
        EXPECT_NEAR(Mod360(-toThree.end), 108, 1e-3);

        // The next spin reads its start back from the rested angle and ends at 180 for 5.
        const TenNumberSpinPath toFive = TenNumberWheel::PathTo(5, Mod360(-toThree.end), angles, extra);
        EXPECT_NEAR(toFive.start, 252, 1e-3);
        EXPECT_NEAR(toFive.end - toFive.start, 288 + 360.0f * extra, 1e-3);
        EXPECT_NEAR(Mod360(-toFive.end), 180, 1e-3);

        // The same number again still turns the full extra turns, never less.
        const TenNumberSpinPath again = TenNumberWheel::PathTo(5, Mod360(-toFive.end), angles, extra);
        EXPECT_GE(again.end - again.start, 360.0f * extra - 1e-3);
        EXPECT_LE(again.end - again.start, 360.0f * (extra + 1));
        EXPECT_NEAR(std::remainder(-again.end - 180.0f, 360.0f), 0, 1e-2);
    }
    // Every number rests at 36 x n from anywhere, even an angle read back just off a whole turn.
    for (float from : {0.0f, 359.9999f, 17.5f, 720.0f, -36.0f})
        for (int n = 0; n < 10; ++n)
            EXPECT_NEAR(std::remainder(-TenNumberWheel::PathTo(n, from, angles, 8).end - 36.0f * n, 360.0f),
                        0, 1e-2)
                << "from " << from << " to " << n;
}

TEST(TenNumberWheel, QuarticEaseFallsFastThenSettlesOnTheEnd) {
    EXPECT_FLOAT_EQ(TenNumberWheel::Ease(0), 0);
    EXPECT_FLOAT_EQ(TenNumberWheel::Ease(0.5f), 1 - 0.0625f);
    EXPECT_FLOAT_EQ(TenNumberWheel::Ease(1), 1);
    EXPECT_FLOAT_EQ(TenNumberWheel::Ease(2), 1);  // held past the end

    const TenNumberSpinPath path{.start = 0, .end = 252 + 8 * 360};
    float last = 0;
    int frames = 0;
    EXPECT_FLOAT_EQ(RunSpin(path, 8, last, frames), -path.end);
    EXPECT_NEAR(frames, 8 * 60 + 1, 1);  // one frame past the duration reports the stop
    EXPECT_NEAR(last, -path.end, 1e-2);  // no jump at the stop
}

TEST(VeradiverBonus, EachGameShowsItsPopupPictureAndShower) {
    struct Case {
        int bonus;
        VeradiverBonusLook yellow, green;
    };
    const Case cases[] = {
        {1, {false, 0, false}, {false, 0, false}}, {2, {true, 1, true}, {true, 1, true}},
        {3, {true, 0, true}, {true, 0, false}},    {4, {true, 2, true}, {true, 2, true}},
        {15, {true, 0, true}, {true, 0, false}},   {16, {true, 0, false}, {true, 0, false}},
        {0, {false, 0, false}, {false, 0, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VeradiverBonus::Of(c.bonus, true, TakeRoundSettings::VerAdiverYellow()), c.yellow)
            << c.bonus;
        EXPECT_EQ(VeradiverBonus::Of(c.bonus, true, TakeRoundSettings::VerAdiverGreen()), c.green) << c.bonus;
    }
    // A loss never starts the shower.
    EXPECT_FALSE(VeradiverBonus::Of(3, false, TakeRoundSettings::VerAdiverYellow()).coinShower);
}

}  // namespace
