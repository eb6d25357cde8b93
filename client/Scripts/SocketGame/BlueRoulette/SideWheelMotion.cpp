// The ring's rest and eased spin.
#include "SocketGame/BlueRoulette/SideWheelMotion.h"

#include <cmath>

// Holds the side ring's angle and moves it backwards to a number's pocket: BeginSpin fixes the
// start and end angles, and Step eases between them by elapsed time until it returns true once.
double SideWheelMotion::Repeat(double x) {
    // The floor makes negative angles wrap upwards: -90 becomes 270.
    return x - 360.0 * std::floor(x / 360.0);
}

bool SideWheelMotion::Rest(int number) {
    const std::optional<int> pocket = PocketOf(number);
    if (!pocket) return false;
    pocket_ = *pocket;
    winningNumber_ = number;
    angle_ = *pocket * PocketAngle();
    return true;
}

bool SideWheelMotion::SetNumber(int number) {
    const std::optional<int> pocket = PocketOf(number);
    if (!pocket) return false;
    pocket_ = *pocket;
    winningNumber_ = number;
    return true;
}

bool SideWheelMotion::BeginSpin(int number) {
    const std::optional<int> pocket = PocketOf(number);
    if (spinning_ || !pocket) return false;
    pocket_ = *pocket;
    winningNumber_ = number;
    spinning_ = true;
    timer_ = 0;
    from_ = angle_;
    // The backward distance to the pocket. From 90 to a pocket at 30 it is 60; with 2 whole turns
    // the end is 90 - 780 = -690, which is 30 again.
    const double d = Repeat(Repeat(angle_) - Repeat(*pocket * PocketAngle()));
    to_ = angle_ - (def_.wheelRounds * 360.0 + d);
    return true;
}

bool SideWheelMotion::Step(double dt) {
    if (!spinning_) return false;
    timer_ += dt;
    // A duration of zero or less would divide badly, so the spin ends on its first step.
    const double e = def_.spinDuration > 0 ? WheelSpinMotion::Ease(timer_ / def_.spinDuration) : 1.0;
    angle_ = from_ + e * (to_ - from_);
    if (timer_ < def_.spinDuration) return false;
    angle_ = to_;
    spinning_ = false;
    return true;
}
