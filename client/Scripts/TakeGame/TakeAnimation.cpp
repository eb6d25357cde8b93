// The take animation's frame values.
#include "TakeGame/TakeAnimation.h"

#include <algorithm>
#include <cmath>

std::optional<TakeFigures> TakeAnimation::Step(double dt) {
    if (Done()) return std::nullopt;
    timer_ += dt;
    const double t = std::clamp(timer_ / kDuration, 0.0, 1.0);
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double target = balance_ + win_;
    return TakeFigures{.win = std::nearbyint(win_ * (1 - t)),
                       .balance = std::nearbyint(balance_ + t * (target - balance_))};
}
