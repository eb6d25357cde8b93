// Money is held as a double and kept to the cent after every step: sums of cent values drift in binary
// (221.07 - 220 is 1.0699999999999932), so each result is rounded back to the nearest cent and every money
// text is written from that value.
#pragma once

namespace platform::Money {

// The nearest whole cent, halves away from zero; values too large to hold cents exactly, and non-finite
// ones, are returned as they are.
double ToCent(double value);

}  // namespace platform::Money
