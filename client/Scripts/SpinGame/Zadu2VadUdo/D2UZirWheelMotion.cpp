// The ten-segment wheel's two phases.
#include "SpinGame/Zadu2VadUdo/D2UZirWheelMotion.h"

#include <algorithm>
#include <cmath>

// Carries an angle through a constant-speed phase and then an ease-out. Start enters Wait,
// ReceiveServerResult may store a number during it, and Step hands over to EndWait once
// resultWaitTime has passed. With a number stored the motion settles and reports Stopped; without
// one it goes idle where it is.
double D2UZirWheelMotion::Repeat(double x) {
    return std::clamp(x - std::floor(x / 360) * 360, 0.0, 360.0);
}

bool D2UZirWheelMotion::Rest(int number) {
    if (Spinning() || number < 0 || number >= static_cast<int>(def_.numberAngles.size())) return false;
    angle_ = -def_.numberAngles[number];
    return true;
}

bool D2UZirWheelMotion::Start(double currentRotation) {
    if (Spinning()) return false;
    // Going on from the picture's own rotation, so the wheel does not jump.
    angle_ = std::fmod(360 - Repeat(currentRotation), 360.0);
    phase_ = Phase::Wait;
    resultReceived_ = false;
    winNumber_ = -1;
    elapsed_ = 0;
    return true;
}

bool D2UZirWheelMotion::ReceiveServerResult(int number) {
    if (phase_ != Phase::Wait || number < 0 || number >= static_cast<int>(def_.numberAngles.size()))
        return false;
    winNumber_ = number;
    resultReceived_ = true;
    return true;
}

WheelStep D2UZirWheelMotion::Step(double dt) {
    switch (phase_) {
        case Phase::Idle:
            return WheelStep::Idle;
        case Phase::Wait:
            elapsed_ += dt;
            angle_ += def_.speed * dt;
            return elapsed_ >= def_.resultWaitTime ? EndWait() : WheelStep::Running;
        case Phase::Settle: {
            elapsed_ += dt;
            const double settle = def_.spinDuration - def_.resultWaitTime;
            const double p = settle > 0 ? std::clamp(elapsed_ / settle, 0.0, 1.0) : 1.0;
            // Most of the way is covered early: at p = 0.5 the eased share is already 1 - 0.0625 =
            // 0.9375.
            const double e = std::clamp(1 - std::pow(1 - p, 4), 0.0, 1.0);
            angle_ = start_ + (final_ - start_) * e;
            if (p < 1) return WheelStep::Running;
            angle_ = final_;
            phase_ = Phase::Idle;
            return WheelStep::Stopped;
        }
    }
    return WheelStep::Idle;
}

WheelStep D2UZirWheelMotion::EndWait() {
    if (!resultReceived_) {
        phase_ = Phase::Idle;
        return WheelStep::NoResult;
    }
    start_ = angle_;
    // The fold gives the clockwise distance to the number and the extra 360 adds a full turn. From
    // angle 2970 to number 3 (108 degrees), -2718 folds to 162, so the end is 3492, which is 252
    // within one turn, or rotation 108.
    final_ = angle_ + Repeat(360 - def_.numberAngles[winNumber_] - angle_) + 360;
    elapsed_ = 0;
    phase_ = Phase::Settle;
    return WheelStep::Running;
}
