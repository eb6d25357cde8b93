// Spin angles: the ball's end is taken below its start so it always runs backwards against the wheel.
#include "TakeGame/AmericanFunRlt/RouletteSpin.h"

#include <algorithm>
#include <cmath>

namespace {

// Computes a spin as plain angles in degrees. To fixes the start and end of both parts, WheelAt
// and BallAt interpolate between them by the same eased progress, and PocketUnderBall turns a pair
// of angles back into a pocket index. A duration of zero or less counts as finished, which also
// avoids the division.
float Progress(const platform::AnimationCurve& curve, float elapsed, float duration) {
    return curve.Evaluate(duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f);
}

}  // namespace

float RouletteSpin::PocketAngle(int pocket, int pockets) {
    return -static_cast<float>(pocket) * 360.0f / static_cast<float>(pockets);
}

RouletteSpinAngles RouletteSpin::To(int pocket, int pockets, float wheelAngle, float ballAngle,
                                    int wheelRounds, int minimumBallRounds) {
    RouletteSpinAngles s;
    s.ballStart = ballAngle;
    s.wheelStart = wheelAngle;
    s.wheelEnd = wheelAngle + static_cast<float>(wheelRounds) * 360.0f;
    // From 0 and 0 with 7 and 10 rounds, pocket 1 of 38 starts at 2510.53, drops to -9.47 and ends
    // at -3609.47.
    float b = s.wheelEnd + PocketAngle(pocket, pockets);
    while (b > s.ballStart) b -= 360.0f;
    s.ballEnd = b - static_cast<float>(minimumBallRounds) * 360.0f;
    return s;
}

float RouletteSpin::WheelAt(const RouletteSpinAngles& s, const platform::AnimationCurve& curve, float elapsed,
                            float duration) {
    return s.wheelStart + Progress(curve, elapsed, duration) * (s.wheelEnd - s.wheelStart);
}

float RouletteSpin::BallAt(const RouletteSpinAngles& s, const platform::AnimationCurve& curve, float elapsed,
                           float duration) {
    return s.ballStart + Progress(curve, elapsed, duration) * (s.ballEnd - s.ballStart);
}

int RouletteSpin::PocketUnderBall(float wheelAngle, float ballAngle, int pockets) {
    const float step = 360.0f / static_cast<float>(pockets);
    const long index = std::lround((wheelAngle - ballAngle) / step);
    const long n = pockets;
    // C++ remainders keep the sign, so n is added before the second one: -1 of 38 becomes 37.
    return static_cast<int>(((index % n) + n) % n);
}
