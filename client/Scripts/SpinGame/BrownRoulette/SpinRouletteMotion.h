// The spin wheel's angles as plain numbers. The result is not known when a spin starts, so the wheel
// first free-spins at constant speed for a fixed time; if the number has come by then, a settle phase
// decelerates wheel and ball evenly onto that number's pocket, joining the free spin's speeds, and ends
// exactly on it whatever the frame steps. Rest, the idle turn and a spin to a known number are the
// shared wheel arithmetic (WheelSpinMotion). Knows nothing of objects, sounds or the game.
#pragma once

#include "Roulette/WheelSpinMotion.h"

struct SpinRouletteDef {
    WheelSpinDef wheel{.spinDuration = 5};  // wheelRounds turns in spinDuration set the wheel's speed
    int unknownBallRounds = 5;              // ball turns during the free spin
    double finalBallExtraRounds = 2;        // extra ball turns during the settle
    double resultSelectTime = 4;            // the free spin's length
    double finalSettleTime = 3.5;           // the shortest settle
};

// What one step of a spin ended in.
enum class SpinStep {
    Idle,      // no spin runs
    Running,   // still turning
    NoResult,  // the free spin ended without a number: the wheel halts where it is
    OffWheel,  // the number has no pocket: the wheel stops where it is, with no reveal
    Rested,    // the ball lies in the number's pocket
};

class SpinRouletteMotion {
public:
    explicit SpinRouletteMotion(SpinRouletteDef def = {});

    bool Rest(int number) { return motion_.Rest(number); }
    void Idle(double dt) { motion_.Idle(dt); }
    // Ignored (false) while a spin runs or when the number has no pocket.
    bool SpinToNumber(int number);
    // Ignored (false) while a spin runs.
    bool SpinWithoutNumber();
    // The number the free spin is waiting for; it is looked at once, when the free spin ends.
    void ReceiveServerResult(int number);
    SpinStep Step(double dt);

    // Degrees per second: the wheel's (backwards) and the ball's during the free spin.
    double WheelSpeed() const;
    double BallSpeed() const;
    // Where pocket i lies relative to the wheel.
    double PocketAngle(int pocket) const { return -pocket * motion_.PocketAngle(); }

    bool IsSpinning() const { return phase_ != Phase::Idle && phase_ != Phase::Halted; }
    bool ResultReceived() const { return resultReceived_; }
    int WinningNumber() const { return winningNumber_; }
    double WheelAngle() const { return motion_.WheelAngle(); }
    double BallAngle() const { return motion_.BallAngle(); }
    double BallRadius() const { return motion_.BallRadius(); }
    double SettleTime() const { return settleTime_; }
    const SpinRouletteDef& Def() const { return def_; }
    const WheelSpinMotion& Wheel() const { return motion_; }

private:
    enum class Phase { Idle, KnownSpin, FreeSpin, Settle, Halted };

    SpinStep StepFreeSpin(double dt);
    SpinStep EndFreeSpin(double dt);
    SpinStep StepSettle(double dt);

    SpinRouletteDef def_;
    WheelSpinMotion motion_;
    Phase phase_ = Phase::Idle;
    bool resultReceived_ = false;
    int winningNumber_ = 0;
    double timer_ = 0;
    double wheelFrom_ = 0, ballFrom_ = 0;  // where the running phase started
    double wheelTo_ = 0, ballTo_ = 0;      // where the settle ends
    double settleTime_ = 0;
};
