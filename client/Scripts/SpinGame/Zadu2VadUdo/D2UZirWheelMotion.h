// The ten-segment wheel's angle as plain numbers. The number is unknown when a spin starts, so the
// wheel turns at 540 degrees a second for `resultWaitTime`; the number is looked at once, then, and the
// wheel eases out (quartic) over the rest of `spinDuration` onto that number's angle, one to two turns
// on, continuing from where it was. Angles grow as the wheel turns clockwise; the wheel's z rotation is
// their negative. Knows nothing of objects, sounds or the game.
#pragma once

#include <array>

struct D2UZirWheelDef {
    double spinDuration = 9;
    double resultWaitTime = 5.5;
    double speed = 540;
    std::array<double, 10> numberAngles{0, 36, 72, 108, 144, 180, 216, 252, 288, 324};
};

enum class WheelStep {
    Idle,      // no spin runs
    Running,   // still turning
    NoResult,  // the constant-speed phase ended without a number: the wheel stays where it is
    Stopped,   // on the number's angle
};

class D2UZirWheelMotion {
public:
    explicit D2UZirWheelMotion(D2UZirWheelDef def = {}) : def_(def) {}

    // The rest rotation of number n; false for a number the wheel has not.
    bool Rest(int number);
    // From the wheel's present rotation; ignored (false) while a spin runs.
    bool Start(double currentRotation);
    // Taken only while spinning and for a number the wheel has; false when ignored.
    bool ReceiveServerResult(int number);
    WheelStep Step(double dt);

    bool Spinning() const { return phase_ == Phase::Wait || phase_ == Phase::Settle; }
    bool ResultReceived() const { return resultReceived_; }
    int WinNumber() const { return winNumber_; }
    double Angle() const { return angle_; }
    double Rotation() const { return -angle_; }
    double Final() const { return final_; }
    const D2UZirWheelDef& Def() const { return def_; }

    // x folded into one turn, 0..360.
    static double Repeat(double x);

private:
    enum class Phase { Idle, Wait, Settle };

    WheelStep EndWait();

    D2UZirWheelDef def_;
    Phase phase_ = Phase::Idle;
    bool resultReceived_ = false;
    int winNumber_ = -1;
    double angle_ = 0;
    double elapsed_ = 0;
    double start_ = 0, final_ = 0;
};
