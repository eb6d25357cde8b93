// The angles of a roulette spin, without the screen: where the wheel and the ball end for a pocket, how
// far along the eased spin they are at a time, and which pocket lies under the ball. The wheel turns one
// way by whole turns; the ball runs the other way to the pocket, plus whole turns of its own.
#pragma once

#include <span>

#include "platform/tween/AnimationCurve.h"

struct RouletteSpinAngles {
    float wheelStart = 0, wheelEnd = 0, ballStart = 0, ballEnd = 0;
};

struct RouletteSpin {
    // The pocket's centre, counted from pocket 0, for a wheel of `pockets` pockets.
    static float PocketAngle(int pocket, int pockets);
    static RouletteSpinAngles To(int pocket, int pockets, float wheelAngle, float ballAngle, int wheelRounds,
                                 int minimumBallRounds);
    // The wheel's and the ball's angles `elapsed` seconds into a spin of `duration`.
    static float WheelAt(const RouletteSpinAngles& s, const platform::AnimationCurve& curve, float elapsed,
                         float duration);
    static float BallAt(const RouletteSpinAngles& s, const platform::AnimationCurve& curve, float elapsed,
                        float duration);
    // The pocket under the ball for these angles.
    static int PocketUnderBall(float wheelAngle, float ballAngle, int pockets);
};
