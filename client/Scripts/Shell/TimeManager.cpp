// Countdown maths on the engine's real-time clock; the first instance is kept across scene loads.
#include "Shell/TimeManager.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

void TimeManager::Awake() {
    platform::ClaimSingleton(this, instance_);
}

void TimeManager::SyncClock(int64_t serverUnixTime, int64_t nextDrawUnixTime, float networkDelay) {
    serverTime_ = serverUnixTime + static_cast<int32_t>(std::floor(networkDelay));
    nextDrawTime_ = nextDrawUnixTime;
    clientSyncTime_ = GetEngine().Clock().RealtimeSinceStartup();
    previousSecond_ = -1;  // re-announce even when the whole second is unchanged
}

float TimeManager::RemainingTime() const {
    double r = static_cast<double>(nextDrawTime_ - serverTime_) +
               (clientSyncTime_ - GetEngine().Clock().RealtimeSinceStartup());
    return r > 0 ? static_cast<float>(r) : 0.0f;
}

void TimeManager::Update() {
    // Ceiling on the double value: a float ceiling of 59.0000001 would announce 60 a frame too long.
    double r = static_cast<double>(nextDrawTime_ - serverTime_) +
               (clientSyncTime_ - GetEngine().Clock().RealtimeSinceStartup());
    int s = r > 0 ? static_cast<int>(std::ceil(r - 1e-9)) : 0;
    currentSecond_ = s;
    if (s != previousSecond_) {
        previousSecond_ = s;
        OnSecondChanged.Raise(s);
    }
}
