// Countdown maths on the engine's real-time clock; the first instance is kept across scene loads.
#include "TimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

void TimeManager::Awake() {
    platform::ClaimSingleton(this, instance_);
}

namespace {

// floor(delay) as a 32-bit integer, pinned to its range (a NaN adds nothing).
int32_t WholeSeconds(float delay) {
    double whole = std::floor(static_cast<double>(delay));
    if (!(whole == whole)) return 0;
    return static_cast<int32_t>(std::clamp(whole, double{INT32_MIN}, double{INT32_MAX}));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

}  // namespace

std::optional<std::string> TimeManager::StampsProblem(int64_t serverUnixTime, int64_t nextDrawUnixTime) {
    // Compared as doubles: the difference of two hostile 64-bit stamps may not fit in 64 bits.
    double ahead = static_cast<double>(nextDrawUnixTime) - static_cast<double>(serverUnixTime);
    if (ahead < 0)
        return "the next draw " + std::to_string(nextDrawUnixTime) + " is before the server time " +
               std::to_string(serverUnixTime);
    if (ahead > static_cast<double>(kMaxDrawAheadSeconds))
        return "the next draw " + std::to_string(nextDrawUnixTime) +
               " is more than a day after the server time " + std::to_string(serverUnixTime);
    return std::nullopt;
}

void TimeManager::SyncClock(int64_t serverUnixTime, int64_t nextDrawUnixTime, float networkDelay) {
    serverTime_ = SaturatingAdd(serverUnixTime, WholeSeconds(networkDelay));
    nextDrawTime_ = nextDrawUnixTime;
    clientSyncTime_ = GetEngine().Clock().RealtimeSinceStartup();
    previousSecond_ = -1;  // re-announce even when the whole second is unchanged
}

double TimeManager::Remaining() const {
    // The stamps' difference in double: in 64 bits it could overflow.
    return (static_cast<double>(nextDrawTime_) - static_cast<double>(serverTime_)) +
           (clientSyncTime_ - GetEngine().Clock().RealtimeSinceStartup());
}

float TimeManager::RemainingTime() const {
    double r = std::min(Remaining(), double{std::numeric_limits<float>::max()});
    return r > 0 ? static_cast<float>(r) : 0.0f;
}

void TimeManager::Update() {
    // Ceiling on the double value: a float ceiling of 59.0000001 would announce 60 a frame too long.
    double r = std::min(Remaining(), double{INT32_MAX});
    int s = r > 0 ? static_cast<int>(std::ceil(r - 1e-9)) : 0;
    currentSecond_ = s;
    if (s != previousSecond_) {
        previousSecond_ = s;
        OnSecondChanged.Raise(s);
    }
}
