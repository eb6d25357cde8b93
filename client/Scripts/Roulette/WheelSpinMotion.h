// The single-zero wheel's angles as plain numbers: resting on a pocket, the slow idle turn between spins,
// and a spin that turns the wheel one way and the ball the other until the ball drops into the drawn
// number's pocket. Knows nothing of objects or drawing; the wheel components apply the angles to the scene.
#pragma once

#include <optional>
#include <vector>

struct WheelSpinDef {
    double spinDuration = 8;
    int wheelRounds = 6;         // whole turns of the wheel per spin (negative direction)
    int minimumBallRounds = 10;  // whole turns of the ball per spin (positive direction)
    double ballRadius = 130;     // where the ball rests
    double ballStartExtraRadius = 50;
    double idleWheelSpeed = 20;  // degrees per second between spins
    // Numbers in pocket order; pocket i lies at -i * 360 / size degrees from pocket 0.
    std::vector<int> wheelOrder{0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
                                5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};
};

class WheelSpinMotion {
public:
    explicit WheelSpinMotion(WheelSpinDef def = {}) : def_(std::move(def)) {}

    // Rests the ball in n's pocket with the wheel at 0; false (nothing changed) when n has no pocket.
    bool Rest(int number);
    // The wheel and the ball in its pocket both turn back by the idle speed.
    void Idle(double dt);
    // Starts a spin to n; false (nothing changed) while spinning or when n has no pocket.
    bool BeginSpin(int number);
    // Advances the spin; true on the step that ends it, with both angles set exactly to their ends.
    bool StepSpin(double dt);
    // Drops a running spin where it is (the angles stay as they are).
    void CancelSpin() { spinning_ = false; }
    // Puts wheel and ball where a motion of another kind has taken them.
    void SetAngles(double wheelAngle, double ballAngle, double radius) {
        wheelAngle_ = wheelAngle;
        ballAngle_ = ballAngle;
        radius_ = radius;
    }

    // The ease-in-out of the spin, 3t² - 2t³ on t clamped to 0..1.
    static double Ease(double t);
    std::optional<int> PocketOf(int number) const;
    double PocketAngle() const { return 360.0 / static_cast<double>(def_.wheelOrder.size()); }

    double WheelAngle() const { return wheelAngle_; }
    double BallAngle() const { return ballAngle_; }
    double BallRadius() const { return radius_; }
    int CurrentPocketIndex() const { return pocket_; }
    bool IsSpinning() const { return spinning_; }
    const WheelSpinDef& Def() const { return def_; }

private:
    WheelSpinDef def_;
    double wheelAngle_ = 0;
    double ballAngle_ = 0;
    double radius_ = def_.ballRadius;
    int pocket_ = 0;
    bool spinning_ = false;
    double timer_ = 0;
    double wheelStart_ = 0, wheelEnd_ = 0, ballStart_ = 0, ballEnd_ = 0;
};
