// The draw of a chase-light game as plain logic on the frame clock: a lead-in, a light running round the
// slots with a step delay that grows while the summed delays stay under the chase's duration, the stop on
// the winner, a pulse of the winner and a hold before the light goes off. Each frame's step says what
// changed, for the animation component to show. The sums are kept in single precision on purpose: the
// step count depends on it (ten slots and a growth of 0.015 s make 22 steps; twelve slots and 0.01 s
// make 25, the last sum landing just over the duration).
#pragma once

#include <optional>
#include <vector>

struct ChaseSettings {
    int slots = 10;
    double leadIn = 0.5;
    float duration = 5.0f;
    float firstDelay = 0.08f;
    float delayGrowth = 0.015f;
    double pulseTime = 1.0;
    float pulseAmplitude = 0.12f;
    float pulseFrequency = 12;
    float pulseEndScale = 1.1f;
    double holdTime = 1.5;
};

// What one frame of the draw changed.
struct ChaseFrame {
    std::optional<int> lit;            // this slot alone is lit now
    bool stopped = false;              // the light has stopped on the winner
    std::optional<float> winnerScale;  // the winner's enlarged part takes this scale
    bool pulseEnded = false;           // the pulse is over: the draw's outcome can be shown
    bool released = false;             // the hold is over: the winner's light goes off
};

class ChaseLightRun {
public:
    explicit ChaseLightRun(ChaseSettings settings) : settings_(settings) {}

    // Starts the draw towards `winner`; false (and nothing changes) while one runs or for a slot the chase
    // does not have. The frame it starts in is not stepped.
    bool Start(int winner);
    ChaseFrame Step(double dt);

    bool Playing() const { return phase_ != Phase::Idle; }
    int Winner() const { return winner_; }
    int Steps() const { return steps_; }  // chase lights so far in this draw
    const ChaseSettings& Settings() const { return settings_; }

    // The slots the chase lights in order, whatever the winner.
    static std::vector<int> ChaseSlots(const ChaseSettings& settings);

private:
    enum class Phase { Idle, LeadIn, Chasing, Pulse, Hold };

    void Light(ChaseFrame& frame);
    void Pulse(double dt, ChaseFrame& frame);
    bool Waited(double seconds);

    ChaseSettings settings_;
    Phase phase_ = Phase::Idle;
    int winner_ = 0;
    int current_ = 0;
    int steps_ = 0;
    float elapsed_ = 0;
    float delay_ = 0;
    double waited_ = 0;
    double pulseT_ = 0;
};
