// Counting the pieces of a rain frame by frame.
#include "Shell/ConfettiRain.h"

#include <algorithm>

ConfettiRain::ConfettiRain(float duration, float perSecond)
    : duration_(duration), interval_(1.0f / std::max(1.0f, perSecond)) {}

int ConfettiRain::Step(float dt) {
    if (!Raining()) return 0;
    elapsed_ += dt;
    spawnTimer_ += dt;
    int pieces = 0;
    while (spawnTimer_ >= interval_) {
        spawnTimer_ -= interval_;
        ++pieces;
    }
    return pieces;
}
