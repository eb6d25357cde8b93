// The side number ring's angles as plain numbers: number i rests at +i x 360 / 37; a spin turns the ring
// backwards over a fixed time on the ease-in-out, the wheel's whole turns and then as far as the new
// number, ending exactly on it. Knows nothing of objects or of the main wheel.
#pragma once

#include <optional>

#include "Roulette/WheelSpinMotion.h"

class SideWheelMotion {
public:
    explicit SideWheelMotion(WheelSpinDef def = {}) : def_(std::move(def)) {}

    // Rests on n at once; false (nothing changed) when n has no pocket.
    bool Rest(int number);
    // The number and its pocket for a known number, the ring left where it is; false when n has none.
    bool SetNumber(int number);
    // Starts a spin to n; false (nothing changed) while spinning or when n has no pocket.
    bool BeginSpin(int number);
    // Advances the spin; true on the step that ends it, at exactly the end angle.
    bool Step(double dt);
    // Drops a running spin where it is.
    void Stop() { spinning_ = false; }

    // x reduced into 0..360.
    static double Repeat(double x);
    double PocketAngle() const { return 360.0 / static_cast<double>(def_.wheelOrder.size()); }

    double Angle() const { return angle_; }
    int WinningNumber() const { return winningNumber_; }
    int CurrentPocketIndex() const { return pocket_; }
    bool IsSpinning() const { return spinning_; }

private:
    std::optional<int> PocketOf(int number) const { return WheelSpinMotion(def_).PocketOf(number); }

    WheelSpinDef def_;
    double angle_ = 0;
    double from_ = 0, to_ = 0;
    double timer_ = 0;
    int winningNumber_ = 0;
    int pocket_ = 0;
    bool spinning_ = false;
};
