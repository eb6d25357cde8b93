// The flat number ring beside the spin wheel as plain numbers: number i sits at +i x 360 / count, the
// ring spins backwards at constant speed for a fixed time, then asks for its number and settles on it
// one to two turns further on, ending exactly there. Knows nothing of objects or of the main wheel.
#pragma once

#include <optional>
#include <vector>

#include "Roulette/WheelSpinMotion.h"

struct RoundWheelDef {
    double resultSelectTime = 5;
    double finalSettleTime = 3.4;
    int wheelRounds = 6;  // turns in resultSelectTime set the speed
    std::vector<int> wheelOrder = WheelSpinDef{}.wheelOrder;
};

enum class RingStep {
    Idle,
    Running,
    SpinOver,  // the spin's time is up: give the number with SettleOn
    Rested,
};

class RoundWheelMotion {
public:
    explicit RoundWheelMotion(RoundWheelDef def = {}) : def_(std::move(def)) {}

    bool Rest(int number);
    bool BeginSpin();  // false while spinning
    RingStep Step(double dt);
    // After SpinOver: settles on the number; false (the ring stops where it is) when it is not on it.
    bool SettleOn(int number);
    // Stops where it is.
    void Stop() { phase_ = Phase::Idle; }

    double Speed() const { return def_.wheelRounds * 360.0 / def_.resultSelectTime; }
    double NumberAngle(int index) const;
    std::optional<int> IndexOf(int number) const;
    // x wrapped into 0..360.
    static double Repeat(double x);

    double Angle() const { return angle_; }
    bool IsSpinning() const { return phase_ != Phase::Idle; }
    int WinningNumber() const { return winningNumber_; }
    double SettleTime() const { return settleTime_; }

private:
    enum class Phase { Idle, Spin, Waiting, Settle };

    RoundWheelDef def_;
    Phase phase_ = Phase::Idle;
    double angle_ = 0;
    double from_ = 0, to_ = 0;
    double timer_ = 0;
    double settleTime_ = 0;
    int winningNumber_ = 0;
};
