// Draws from one std::mt19937 so a seed fixes the whole sequence (tests and --seed runs replay exactly).
#include "platform/core/Random.h"

#include <cmath>

namespace platform {
namespace {
// Value() picks one of 2^24 + 1 evenly spaced steps, so both 0 and 1 are reachable and every step is exact in
// float.
constexpr uint32_t kValueSteps = 1u << 24;
}  // namespace

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(uint32_t seed) : engine_(seed) {}

Random& Random::Main() {
    static Random instance;
    return instance;
}

void Random::Seed(uint32_t seed) {
    engine_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // lerp gives exactly the bounds at 0 and 1, which a + (b - a) * t does not always.
    return std::lerp(minInclusive, maxInclusive, Value());
}

float Random::Value() {
    auto step = std::uniform_int_distribution<uint32_t>(0, kValueSteps)(engine_);
    return static_cast<float>(step) / static_cast<float>(kValueSteps);
}

}  // namespace platform
