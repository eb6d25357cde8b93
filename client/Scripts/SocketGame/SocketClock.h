// The round clock as the socket cycle uses it: anchored from the server's stamps, read for the exact time
// left, and its second announcements switched on or off. The controller adapts TimeManager; tests step
// a clock of their own.
#pragma once

#include <cstdint>

class SocketClock {
public:
    virtual ~SocketClock() = default;
    virtual void Sync(int64_t serverUnixTime, int64_t nextDrawUnixTime) = 0;
    virtual float Remaining() const = 0;
    // Subscribing while subscribed changes nothing: the announcements reach the cycle once.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};
