// The only source of time: frame delta, game time, real time since start and the UTC wall clock.
// Real in the program (read from the OS once per frame), stepped by tests. Values are atomics so the
// in-process devserver's I/O thread may read the wall clock; only the main thread advances it.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

class FrameClock {
public:
    enum class Mode { Real, Stepped };

    explicit FrameClock(Mode mode = Mode::Stepped, int64_t utcStartMillis = 1'700'000'000'000);

    // The clock of the running engine; every wait, time-out and countdown reads it.
    static FrameClock& Main();

    Mode GetMode() const { return mode_; }
    // Real mode: measures the time since the last call. Stepped mode: advances by dt. Returns the frame
    // delta.
    double BeginFrame(double steppedDt = 0);
    // Stepped mode only: moves every clock by dt without a frame (used between frames by e2e harnesses).
    void Advance(double dt);
    void Reset(Mode mode, int64_t utcStartMillis = 1'700'000'000'000);

    double DeltaTime() const { return delta_.load(); }
    double Time() const { return gameTime_.load(); }
    double RealtimeSinceStartup() const { return realTime_.load(); }
    int64_t UtcUnixMillis() const;
    int64_t UtcUnixSeconds() const { return UtcUnixMillis() / 1000; }
    // 0 = Sunday ... 6 = Saturday, in the machine's local time zone.
    int LocalWeekday() const;

private:
    Mode mode_;
    std::atomic<double> delta_{0};
    std::atomic<double> gameTime_{0};
    std::atomic<double> realTime_{0};
    std::atomic<int64_t> utcStartMillis_;
    int64_t lastSteadyNanos_ = 0;
};

}  // namespace platform
