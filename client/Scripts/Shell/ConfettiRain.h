// The spawning of one confetti rain, stepped per frame: a piece each 1/confettiPerSecond seconds (at
// least one per second) until the rain's duration has passed. How many to make, never how.
#pragma once

class ConfettiRain {
public:
    ConfettiRain(float duration, float perSecond);

    // Adds one frame; returns the pieces to make in it (0 once the rain is over).
    int Step(float dt);
    bool Raining() const { return elapsed_ < duration_; }
    float Interval() const { return interval_; }

private:
    float duration_;
    float interval_;
    float elapsed_ = 0;
    float spawnTimer_ = 0;
};
