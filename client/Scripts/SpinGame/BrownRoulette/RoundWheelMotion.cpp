// The ring's spin and settle.
#include "SpinGame/BrownRoulette/RoundWheelMotion.h"

#include <algorithm>
#include <cmath>

// Keeps the ring's angle through four phases: BeginSpin() leaves Idle for Spin, Step() runs the
// time down and goes to Waiting, SettleOn() takes the number and starts Settle, and Step() ends in
// Idle again. In Waiting the angle holds still until SettleOn() or Stop() is called, so a caller
// has to answer SpinOver. Spin and settle share `from_` and `timer_`, which are set anew at the
// start of each.
std::optional<int> RoundWheelMotion::IndexOf(int number) const {
    auto it = std::ranges::find(def_.wheelOrder, number);
    if (it == def_.wheelOrder.end()) return std::nullopt;
    return static_cast<int>(it - def_.wheelOrder.begin());
}

double RoundWheelMotion::NumberAngle(int index) const {
    return 360.0 / static_cast<double>(def_.wheelOrder.size()) * index;
}

double RoundWheelMotion::Repeat(double x) {
    // Rounding down makes negative angles come out positive: -30 gives 330.
    return std::clamp(x - std::floor(x / 360) * 360, 0.0, 360.0);
}

bool RoundWheelMotion::Rest(int number) {
    std::optional<int> index = IndexOf(number);
    if (!index) return false;
    angle_ = NumberAngle(*index);
    winningNumber_ = number;
    return true;
}

bool RoundWheelMotion::BeginSpin() {
    if (IsSpinning()) return false;
    phase_ = Phase::Spin;
    from_ = angle_;
    timer_ = 0;
    return true;
}

RingStep RoundWheelMotion::Step(double dt) {
    switch (phase_) {
        case Phase::Spin:
            // Tested before the time is added, so the full-time angle is drawn first and SpinOver
            // comes one step later.
            if (timer_ >= def_.resultSelectTime) {
                angle_ = from_ - def_.resultSelectTime * Speed();
                phase_ = Phase::Waiting;
                return RingStep::SpinOver;
            }
            timer_ += dt;
            angle_ = from_ - Speed() * std::min(timer_, def_.resultSelectTime);
            return RingStep::Running;
        case Phase::Settle: {
            if (timer_ >= settleTime_) {
                angle_ = to_;
                phase_ = Phase::Idle;
                return RingStep::Rested;
            }
            timer_ += dt;
            const double s = std::clamp(timer_ / settleTime_, 0.0, 1.0);
            angle_ = from_ + std::clamp(2 * s - s * s, 0.0, 1.0) * (to_ - from_);
            return RingStep::Running;
        }
        case Phase::Waiting:
            return RingStep::Running;
        case Phase::Idle:
            break;
    }
    return RingStep::Idle;
}

bool RoundWheelMotion::SettleOn(int number) {
    if (phase_ != Phase::Waiting) return false;
    std::optional<int> index = IndexOf(number);
    if (!index) {
        phase_ = Phase::Idle;
        return false;
    }
    winningNumber_ = number;
    from_ = angle_;
    // From -2160 to a number at 90, d is 270 and the target -2790, which is 90 again after eight
    // turns.
    const double d = Repeat(Repeat(angle_) - Repeat(NumberAngle(*index)));
    to_ = angle_ - (d + 360);  // one to two turns on, clockwise, onto the number
    // The ease starts at twice its average speed, so this time starts the settle at the spin's
    // speed; the minimum can only make it slower. At 432 degrees a second, 630 degrees need 2.92,
    // and 3.4 is used.
    settleTime_ = std::max(def_.finalSettleTime, 2 * std::fabs(to_ - from_) / Speed());
    timer_ = 0;
    phase_ = Phase::Settle;
    return true;
}
