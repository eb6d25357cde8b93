// The seedable random generator (std::mt19937) with the ranges game code draws from: an int range that
// excludes its maximum, a float range and a value that include both ends. One process-wide instance (seeded
// from the system unless --seed sets it) and separate instances for tests. Not thread-safe: the main thread
// draws.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    Random();  // seeded from std::random_device
    explicit Random(uint32_t seed);

    static Random& Main();

    void Seed(uint32_t seed);
    // A whole number in [minInclusive, maxExclusive); an empty range gives minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends reachable; reversed bounds are allowed.
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();

private:
    std::mt19937 engine_;
};

}  // namespace platform
