// The confetti rain's count and end, and a piece's fade and end.
#include <gtest/gtest.h>

#include "ConfettiMotion.h"
#include "ConfettiRain.h"

namespace {

TEST(ConfettiRain, AboutSeventyPiecesASecondForTwoAndAHalfSecondsThenNone) {
    // The piece count must not depend on the frame rate: 70 a second for 2.5 s is 175 pieces at
    // 30, 60 or 144 fps. The margin of 2 allows for the fraction left over on the last frame.
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        ConfettiRain rain(2.5f, 70);
        int pieces = 0;
        int frames = 0;
        while (rain.Raining()) {
            pieces += rain.Step(1 / fps);
            ++frames;
        }
        EXPECT_NEAR(pieces, 175, 2) << fps;
        // The rain can only end on a frame boundary, so the measured time may be off by a frame
        // and a half, which is 0.05 s at 30 fps.
        EXPECT_NEAR(frames / fps, 2.5f, 1.5f / fps) << fps;
        EXPECT_EQ(rain.Step(1 / fps), 0);
    }
}

TEST(ConfettiRain, ALongFrameMakesSeveralPiecesAndAtLeastOneASecond) {
    ConfettiRain rain(2.5f, 70);
    // One step may owe more than one piece: 0.1 s at 70 a second gives 7.
    EXPECT_EQ(rain.Step(0.1f), 7);
    ConfettiRain sparse(2.5f, 0);
    // A rate of 0 still yields a finite interval of one second, so two half-second steps add up to
    // a single piece.
    EXPECT_FLOAT_EQ(sparse.Interval(), 1.0f);
    EXPECT_EQ(sparse.Step(0.5f) + sparse.Step(0.5f), 1);
}

TEST(ConfettiMotion, StartsAboveTheTopWithinTheRanges) {
    platform::Random random(5);
    ConfettiSettings settings;
    for (int i = 0; i < 500; ++i) {
        ConfettiMotion piece = ConfettiMotion::Make(random, settings, {1366, 768});
        // The origin is the screen's centre, so 768 / 2 = 384 is the top edge and 1366 / 2 = 683
        // the side edge. Pieces start 20 to 150 units above the top, out of sight.
        ASSERT_GE(piece.position.y, 384 + 20);
        ASSERT_LE(piece.position.y, 384 + 150);
        ASSERT_LE(std::abs(piece.position.x), 683);
        ASSERT_GE(piece.size.x, 8);
        ASSERT_LE(piece.size.y, 30);
        // Rotation may go either way, so the range applies to the speed's magnitude.
        ASSERT_GE(std::abs(piece.rotationSpeed), 250);
        ASSERT_LE(std::abs(piece.rotationSpeed), 800);
        ASSERT_GE(piece.lifetime, 4);
        ASSERT_LE(piece.lifetime, 7);
        ASSERT_NE(std::find(settings.confettiColors.begin(), settings.confettiColors.end(), piece.color),
                  settings.confettiColors.end());
    }
}

TEST(ConfettiMotion, FadesOverTheLastFifthAndEndsAtItsLifetime) {
    ConfettiMotion piece;
    piece.lifetime = 5;
    piece.fallSpeed = 200;
    const float dt = 1.0f / 60;
    float y0 = piece.position.y;
    struct Mark {
        float at;
        float alpha;
        bool ended;
    };
    // With a lifetime of 5 the fade runs from 4 s to 5 s: at 4.5 s half is left, at 4.9 s a tenth.
    // The marks must stay in ascending order, because one piece is stepped on from mark to mark.
    const Mark marks[] = {
        {1, 1, false}, {3.99f, 1, false}, {4.5f, 0.5f, false}, {4.9f, 0.1f, false}, {5.01f, 0, true}};
    float t = 0;
    for (const Mark& m : marks) {
        while (t < m.at) {
            piece.Step(dt);
            t += dt;
        }
        // The loop can overshoot a mark by up to one frame, about 0.017 of alpha during the fade,
        // which the margin of 0.02 covers.
        EXPECT_NEAR(piece.Alpha(), m.alpha, 0.02f) << m.at;
        EXPECT_EQ(piece.Ended(), m.ended) << m.at;
    }
    // Falling lowers y, so the distance is start minus present position, measured against the
    // piece's own timer.
    EXPECT_NEAR(y0 - piece.position.y, 200 * piece.timer, 0.5f);
}

}  // namespace
