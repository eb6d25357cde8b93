// Rounding to the cent.
#include "platform/core/Money.h"

#include <cmath>

namespace platform::Money {

double ToCent(double value) {
    // Above 2^53 / 100 a double no longer holds every cent, so there is nothing to round to.
    if (!std::isfinite(value) || std::abs(value) >= 9.0e13) return value;
    return std::round(value * 100.0) / 100.0;
}

}  // namespace platform::Money
