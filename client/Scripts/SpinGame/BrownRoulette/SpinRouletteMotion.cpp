// The free spin and the settle onto the server's number.
#include "SpinGame/BrownRoulette/SpinRouletteMotion.h"

#include <algorithm>

// Works out the wheel's and ball's angles for two kinds of spin. A spin to a known number is left
// to `motion_`; a free spin runs at constant speed for `resultSelectTime`, then looks for the
// server's number and eases wheel and ball onto it, or halts if there is none or it has no pocket.
// In a free spin the wheel's angle falls while the ball's grows, so they run against each other.
// `motion_` is built from `def_`, so `def_` must be declared before it in the class.
SpinRouletteMotion::SpinRouletteMotion(SpinRouletteDef def) : def_(std::move(def)), motion_(def_.wheel) {}

double SpinRouletteMotion::WheelSpeed() const {
    return def_.wheel.wheelRounds * 360.0 / def_.wheel.spinDuration;
}

double SpinRouletteMotion::BallSpeed() const {
    return def_.unknownBallRounds * 360.0 / def_.resultSelectTime;
}

bool SpinRouletteMotion::SpinToNumber(int number) {
    if (IsSpinning() || !motion_.BeginSpin(number)) return false;
    winningNumber_ = number;
    phase_ = Phase::KnownSpin;
    return true;
}

bool SpinRouletteMotion::SpinWithoutNumber() {
    if (IsSpinning()) return false;
    phase_ = Phase::FreeSpin;
    // Forgets the previous round's answer; otherwise this spin could settle on the old number.
    resultReceived_ = false;
    timer_ = 0;
    wheelFrom_ = motion_.WheelAngle();
    ballFrom_ = motion_.BallAngle();
    motion_.SetAngles(wheelFrom_, ballFrom_, def_.wheel.ballRadius + def_.wheel.ballStartExtraRadius);
    return true;
}

// The number is stored unchecked; EndFreeSpin() finds out whether it has a pocket.
void SpinRouletteMotion::ReceiveServerResult(int number) {
    winningNumber_ = number;
    resultReceived_ = true;
}

SpinStep SpinRouletteMotion::Step(double dt) {
    switch (phase_) {
        case Phase::KnownSpin:
            if (!motion_.StepSpin(dt)) return SpinStep::Running;
            phase_ = Phase::Idle;
            return SpinStep::Rested;
        case Phase::FreeSpin:
            return StepFreeSpin(dt);
        case Phase::Settle:
            return StepSettle(dt);
        case Phase::Idle:
        case Phase::Halted:
            break;
    }
    return SpinStep::Idle;
}

SpinStep SpinRouletteMotion::StepFreeSpin(double dt) {
    const double length = def_.resultSelectTime;
    if (timer_ >= length) return EndFreeSpin(dt);
    timer_ += dt;
    // Held at the full time, so a long frame cannot carry the wheel or ball past the point where
    // EndFreeSpin() picks them up.
    const double m = std::min(timer_, length);
    const double start = def_.wheel.ballRadius + def_.wheel.ballStartExtraRadius;
    const double radius = start + (def_.wheel.ballRadius - start) * std::clamp(m / length, 0.0, 1.0);
    motion_.SetAngles(wheelFrom_ - WheelSpeed() * m, ballFrom_ + BallSpeed() * m, radius);
    return SpinStep::Running;
}

// The frame after the free spin's time is up: the number is looked at once, and the settle takes over
// in the same frame.
SpinStep SpinRouletteMotion::EndFreeSpin(double dt) {
    const double w = WheelSpeed();
    const double wheel = wheelFrom_ - w * def_.resultSelectTime;
    const double ball = ballFrom_ + def_.unknownBallRounds * 360.0;
    motion_.SetAngles(wheel, ball, def_.wheel.ballRadius);
    if (!resultReceived_) {
        phase_ = Phase::Halted;
        return SpinStep::NoResult;
    }
    std::optional<int> pocket = motion_.PocketOf(winningNumber_);
    if (!pocket) {
        phase_ = Phase::Halted;
        return SpinStep::OffWheel;
    }
    // The wheel slows evenly from w to 0 over T; the ball covers its distance in the same time, so
    // both start the settle at their free-spin speeds (or slower, for the longest settles).
    const double p = PocketAngle(*pocket);
    const double s = def_.finalSettleTime;
    const double extra = def_.finalBallExtraRounds * 360.0;
    // A pocket's place is its own angle plus the wheel's. Slowing evenly from w to 0 over s turns
    // the wheel by half of w x s, so h is where the pocket would be after the shortest settle,
    // then raised by whole turns until it lies ahead of the ball.
    double h = p + wheel - 0.5 * w * s;
    while (h <= ball) h += 360;
    // The ease starts at twice its average speed, so 2 x distance / speed lets the ball start at
    // its free-spin speed: 720 degrees at 360 a second take 4 seconds. The other two values are
    // lower limits.
    settleTime_ = std::max({s, 2.0, 2 * (h + extra - ball) / BallSpeed()});
    wheelTo_ = wheel - 0.5 * w * settleTime_;
    // A longer settle carries the wheel further than h assumed, so the pocket's place is worked
    // out again from the final wheel angle. With p 90, the wheel at -1000 and the ball at 1800, b
    // goes from -910 up to 1970. The extra rounds must be whole, or the ball would rest beside its
    // pocket.
    double b = p + wheelTo_;
    while (b <= ball) b += 360;
    ballTo_ = b + extra;
    wheelFrom_ = wheel;
    ballFrom_ = ball;
    timer_ = 0;
    phase_ = Phase::Settle;
    return StepSettle(dt);
}

SpinStep SpinRouletteMotion::StepSettle(double dt) {
    if (timer_ >= settleTime_) {
        motion_.SetAngles(wheelTo_, ballTo_, def_.wheel.ballRadius);
        phase_ = Phase::Idle;
        return SpinStep::Rested;
    }
    timer_ += dt;
    const double s = std::clamp(timer_ / settleTime_, 0.0, 1.0);
    // Slows evenly to a stop: at half the time, three quarters of the way is done.
    const double e = std::clamp(2 * s - s * s, 0.0, 1.0);
    motion_.SetAngles(wheelFrom_ + e * (wheelTo_ - wheelFrom_), ballFrom_ + e * (ballTo_ - ballFrom_),
                      def_.wheel.ballRadius);
    return SpinStep::Running;
}
