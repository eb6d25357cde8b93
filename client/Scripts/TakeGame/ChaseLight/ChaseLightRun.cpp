// The draw's phases, stepped frame by frame; each wait ends in the first frame that reaches it.
#include "TakeGame/ChaseLight/ChaseLightRun.h"

#include <cmath>

// Runs the draw as a state machine: Start arms it, then each Step adds the frame's time and
// reports what changed, going from lead-in through chase, pulse and hold back to idle. The winner
// does not affect the chase; it only decides which slot is lit at the stop. waited_ is shared by
// the timed phases, so it must be zero whenever one of them begins.
bool ChaseLightRun::Start(int winner) {
    if (Playing() || winner < 0 || winner >= settings_.slots) return false;
    winner_ = winner;
    phase_ = Phase::LeadIn;
    waited_ = 0;
    steps_ = 0;
    return true;
}

bool ChaseLightRun::Waited(double seconds) {
    if (waited_ < seconds) return false;
    // Any overshoot is dropped: a 0.08 s delay with 0.03 s frames ends at 0.09 s and the next
    // starts from 0.
    waited_ = 0;  // the next wait starts in this frame
    return true;
}

void ChaseLightRun::Light(ChaseFrame& frame) {
    frame.lit = current_;
    ++steps_;
}

ChaseFrame ChaseLightRun::Step(double dt) {
    ChaseFrame frame;
    if (phase_ == Phase::Idle) return frame;
    waited_ += dt;
    switch (phase_) {
        case Phase::LeadIn:
            if (!Waited(settings_.leadIn)) return frame;
            phase_ = Phase::Chasing;
            elapsed_ = 0;
            delay_ = settings_.firstDelay;
            current_ = 0;
            Light(frame);  // the sum starts at 0, always under the duration
            return frame;
        case Phase::Chasing:
            if (!Waited(delay_)) return frame;
            // The planned delay is summed, not the real time, so the number of steps is the same
            // at any frame rate.
            elapsed_ += delay_;
            current_ = (current_ + 1) % settings_.slots;
            delay_ += settings_.delayGrowth;
            if (elapsed_ < settings_.duration) {
                Light(frame);
                return frame;
            }
            frame.stopped = true;
            // The light jumps straight to the winner from wherever the chase ended; with ten slots
            // and 22 steps that is slot 1.
            frame.lit = winner_;
            phase_ = Phase::Pulse;
            pulseT_ = 0;
            Pulse(dt, frame);  // the pulse's first frame is the frame of the stop
            return frame;
        case Phase::Pulse:
            Pulse(dt, frame);
            return frame;
        case Phase::Hold:
            if (!Waited(settings_.holdTime)) return frame;
            frame.released = true;
            phase_ = Phase::Idle;
            return frame;
        case Phase::Idle:
            return frame;
    }
    return frame;
}

void ChaseLightRun::Pulse(double dt, ChaseFrame& frame) {
    if (pulseT_ >= settings_.pulseTime) {
        frame.winnerScale = settings_.pulseEndScale;
        frame.pulseEnded = true;
        phase_ = Phase::Hold;
        // Step adds to waited_ during the pulse too; without this reset a 1 s pulse would use up
        // most of the 1.5 s hold.
        waited_ = 0;
        return;
    }
    pulseT_ += dt;
    // With the default amplitude of 0.12 the scale swings between 0.88 and 1.12.
    frame.winnerScale =
        1 + settings_.pulseAmplitude * std::sin(settings_.pulseFrequency * static_cast<float>(pulseT_));
}

std::vector<int> ChaseLightRun::ChaseSlots(const ChaseSettings& settings) {
    std::vector<int> slots;
    float elapsed = 0;
    float delay = settings.firstDelay;
    // This must repeat Step's order of float sums, adding the delay before growing it, or the list
    // could differ from the lights shown.
    for (int current = 0; elapsed < settings.duration; current = (current + 1) % settings.slots) {
        slots.push_back(current);
        elapsed += delay;
        delay += settings.delayGrowth;
    }
    return slots;
}
