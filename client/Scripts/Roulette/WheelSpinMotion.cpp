// The wheel's rest, idle turn and spin arithmetic.
#include "Roulette/WheelSpinMotion.h"

#include <algorithm>

// Turns a number into wheel and ball angles by way of its index in wheelOrder. Rest and Idle set
// the angles a spin sets out from, BeginSpin fixes its start and end, and StepSpin blends between
// them by elapsed time until it reports the end once. Angles are not wrapped to 0..360.
std::optional<int> WheelSpinMotion::PocketOf(int number) const {
    auto it = std::ranges::find(def_.wheelOrder, number);
    if (it == def_.wheelOrder.end()) return std::nullopt;
    return static_cast<int>(it - def_.wheelOrder.begin());
}

double WheelSpinMotion::Ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return std::clamp(t * t * (3 - 2 * t), 0.0, 1.0);
}

bool WheelSpinMotion::Rest(int number) {
    std::optional<int> pocket = PocketOf(number);
    if (!pocket) return false;
    wheelAngle_ = 0;
    // With the default order, number 15 is pocket 2 of 37, so the ball rests at about -19.46
    // degrees.
    ballAngle_ = -*pocket * PocketAngle();
    radius_ = def_.ballRadius;
    pocket_ = *pocket;
    return true;
}

void WheelSpinMotion::Idle(double dt) {
    wheelAngle_ -= def_.idleWheelSpeed * dt;
    ballAngle_ -= def_.idleWheelSpeed * dt;
}

bool WheelSpinMotion::BeginSpin(int number) {
    std::optional<int> pocket = PocketOf(number);
    if (spinning_ || !pocket) return false;
    spinning_ = true;
    timer_ = 0;
    radius_ = def_.ballRadius + def_.ballStartExtraRadius;
    ballStart_ = ballAngle_;
    wheelStart_ = wheelAngle_;
    wheelEnd_ = wheelStart_ - def_.wheelRounds * 360.0;
    // The ball ends on the pocket's angle of the turned wheel, at least the given turns the other way.
    double b = wheelEnd_ - *pocket * PocketAngle();
    while (b < ballStart_) b += 360;
    // From rest on pocket 0 and spinning to it again, the wheel ends at -2160, b climbs from there
    // to 0, and ten ball rounds give 3600.
    ballEnd_ = b + def_.minimumBallRounds * 360.0;
    pocket_ = *pocket;
    return true;
}

bool WheelSpinMotion::StepSpin(double dt) {
    if (!spinning_) return false;
    timer_ += dt;
    // A duration of zero or less goes straight to the end instead of dividing by it.
    const double a = def_.spinDuration > 0 ? Ease(timer_ / def_.spinDuration) : 1.0;
    wheelAngle_ = wheelStart_ + a * (wheelEnd_ - wheelStart_);
    ballAngle_ = ballStart_ + a * (ballEnd_ - ballStart_);
    const double startRadius = def_.ballRadius + def_.ballStartExtraRadius;
    radius_ = startRadius + a * (def_.ballRadius - startRadius);
    if (timer_ < def_.spinDuration) return false;
    wheelAngle_ = wheelEnd_;
    ballAngle_ = ballEnd_;
    radius_ = def_.ballRadius;
    spinning_ = false;
    return true;
}
