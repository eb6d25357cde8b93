// The ten-number wheel's angles: a floored remainder keeps the part turn in [0, 360] whatever the angle
// read back, so the same number again still turns the full extra turns.
#include "TakeGame/veradiver/TenNumberWheel.h"

#include <algorithm>
#include <cmath>

namespace {

float Repeat(float x, float length) {
    return std::clamp(x - std::floor(x / length) * length, 0.0f, length);
}

}  // namespace

NumberAngles TenNumberWheel::DefaultAngles() {
    NumberAngles angles{};
    for (int n = 0; n < kNumbers; ++n) angles[n] = 36.0f * static_cast<float>(n);
    return angles;
}

TenNumberSpinPath TenNumberWheel::PathTo(int number, float currentZ, const NumberAngles& angles,
                                         int extraSpins) {
    float start = Repeat(360.0f - Repeat(currentZ, 360.0f), 360.0f);
    if (start >= 360.0f) start = 0.0f;  // held in [0, 360)
    const float d = Repeat(360.0f - angles[number] - start, 360.0f);
    return {.start = start, .end = start + d + 360.0f * static_cast<float>(extraSpins)};
}

float TenNumberWheel::Ease(float t) {
    const float u = std::pow(1.0f - std::clamp(t, 0.0f, 1.0f), 4.0f);
    return std::clamp(1.0f - u, 0.0f, 1.0f);
}

float TenNumberWheel::ZAt(const TenNumberSpinPath& path, float elapsed, float duration) {
    const float e = duration > 0 ? Ease(elapsed / duration) : 1.0f;
    return -(path.start + (path.end - path.start) * e);
}

TenNumberSpinRun::Frame TenNumberSpinRun::Step(float deltaTime) {
    if (elapsed_ >= duration_) return {.z = -path_.end, .stopped = true};
    elapsed_ += deltaTime;
    return {.z = TenNumberWheel::ZAt(path_, elapsed_, duration_), .stopped = false};
}
