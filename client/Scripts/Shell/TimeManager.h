// The long-lived round clock: turns the server's time and the next draw's time into a countdown on the
// real-time clock and announces every change of the whole number of seconds left (rounded up).
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class TimeManager : public platform::Component {
public:
    static TimeManager* Instance() { return instance_.Get(); }

    platform::Event<int> OnSecondChanged;

    void SyncClock(int64_t serverUnixTime, int64_t nextDrawUnixTime, float networkDelay);
    // Seconds to the next draw, never below 0.
    float RemainingTime() const;
    int CurrentSecond() const { return currentSecond_; }

protected:
    void Awake() override;
    void Update() override;

private:
    static inline platform::Ref<TimeManager> instance_;

    int64_t serverTime_ = 0;
    int64_t nextDrawTime_ = 0;
    double clientSyncTime_ = 0;
    int previousSecond_ = -1;
    int currentSecond_ = 0;
};
