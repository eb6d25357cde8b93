// The ten-number wheel of both Ver Adiver games, without the screen: where a spin starts and ends for a
// number, the quartic ease-out between, and the frame-stepped run of one spin. Number n rests under the
// pointer when the wheel's z angle is its entry of the number angles (mod 360); a spin turns the wheel the
// negative way by its extra turns plus the part turn that brings the number under the pointer.
#pragma once

#include <array>
#include <optional>

using NumberAngles = std::array<float, 10>;

struct TenNumberSpinPath {
    float start = 0, end = 0;  // positive degrees; the wheel's z angle runs from -start to -end
};

struct TenNumberWheel {
    static constexpr int kNumbers = 10;
    static NumberAngles DefaultAngles();  // number n at 36 x n degrees
    static bool IsNumber(int n) { return n >= 0 && n < kNumbers; }

    // A spin to `number` from the wheel's current z angle (any value; read back into [0, 360)).
    static TenNumberSpinPath PathTo(int number, float currentZ, const NumberAngles& angles, int extraSpins);
    // 1 - (1 - t)^4 with t held within [0, 1].
    static float Ease(float t);
    static float ZAt(const TenNumberSpinPath& path, float elapsed, float duration);
};

// One spin, stepped by frames: every frame that starts before the spin's duration advances and eases; the
// first frame that starts at or past it sets the end angle and reports the stop.
class TenNumberSpinRun {
public:
    struct Frame {
        float z = 0;
        bool stopped = false;
    };

    TenNumberSpinRun(const TenNumberSpinPath& path, float duration) : path_(path), duration_(duration) {}
    Frame Step(float deltaTime);

private:
    TenNumberSpinPath path_;
    float duration_;
    float elapsed_ = 0;
};
