// The one place that reads the operating system's clocks.
#include "platform/core/FrameClock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

// Steady time has an arbitrary origin and never runs backwards, so only the difference between two
// readings means anything. Frame lengths come from it, which keeps them correct when the system
// clock is changed.
int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t SystemMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FrameClock::FrameClock(Mode mode, int64_t utcStartMillis) {
    Reset(mode, utcStartMillis);
}

FrameClock& FrameClock::Main() {
    static FrameClock clock(Mode::Real);
    return clock;
}

void FrameClock::Reset(Mode mode, int64_t utcStartMillis) {
    mode_ = mode;
    delta_ = 0;
    gameTime_ = 0;
    realTime_ = 0;
    // In Real mode the caller's utcStartMillis is ignored.
    utcStartMillis_ = mode == Mode::Real ? SystemMillis() : utcStartMillis;
    // A fresh baseline keeps time spent before Reset out of the first real frame.
    lastSteadyNanos_ = SteadyNanos();
}

double FrameClock::BeginFrame(double steppedDt) {
    double dt = steppedDt;
    if (mode_ == Mode::Real) {
        int64_t now = SteadyNanos();
        dt = (now - lastSteadyNanos_) / 1e9;
        lastSteadyNanos_ = now;
    }
    // A negative step counts as zero, so game and real time never go back.
    if (dt < 0) dt = 0;
    delta_ = dt;
    gameTime_ = gameTime_.load() + dt;
    realTime_ = realTime_.load() + dt;
    return dt;
}

void FrameClock::Advance(double dt) {
    if (mode_ != Mode::Stepped || dt <= 0) return;
    gameTime_ = gameTime_.load() + dt;
    realTime_ = realTime_.load() + dt;
}

// Built from the start time plus the accumulated frames, so the value holds still within a frame.
// Adding 0.5 before the cast rounds to the nearest millisecond: 0.0166667 s gives 17.1667, cut to
// 17.
int64_t FrameClock::UtcUnixMillis() const {
    return utcStartMillis_.load() + static_cast<int64_t>(realTime_.load() * 1000.0 + 0.5);
}

int FrameClock::LocalWeekday() const {
    std::time_t t = static_cast<std::time_t>(UtcUnixSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_wday;
}

}  // namespace platform
