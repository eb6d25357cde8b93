// The long-lived round clock: turns the server's time and the next draw's time into a countdown on the
// real-time clock and announces every change of the whole number of seconds left (rounded up).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class TimeManager : public platform::Component {
public:
    static TimeManager* Instance() { return instance_.Get(); }

    platform::Event<int> OnSecondChanged;

    // Every conversion saturates, so no stamp and no delay can overflow the clock; answers are checked first.
    void SyncClock(int64_t serverUnixTime, int64_t nextDrawUnixTime, float networkDelay);
    // Why two stamps from an answer cannot be used (nullopt when they can): the next draw must not come
    // before the server time and must be within a day of it. A clock fed seconds and milliseconds mixed
    // would otherwise freeze far from any round.
    static std::optional<std::string> StampsProblem(int64_t serverUnixTime, int64_t nextDrawUnixTime);
    static constexpr int64_t kMaxDrawAheadSeconds = 24 * 60 * 60;
    // Seconds to the next draw, never below 0.
    float RemainingTime() const;
    int CurrentSecond() const { return currentSecond_; }

protected:
    void Awake() override;
    void Update() override;

private:
    double Remaining() const;

    static inline platform::Ref<TimeManager> instance_;

    int64_t serverTime_ = 0;
    int64_t nextDrawTime_ = 0;
    double clientSyncTime_ = 0;
    int previousSecond_ = -1;
    int currentSecond_ = 0;
};
