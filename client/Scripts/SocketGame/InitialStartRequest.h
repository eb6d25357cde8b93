// The join frame every socket game sends once its socket opens. The wire carries the session key; the log
// line never does.
#pragma once

#include <string>

#include "platform/data/Json.h"

struct InitialStartRequest {
    std::string gameKey;
    std::string playerId;
    std::string agentId;
    std::string stockId;

    platform::Json Json() const;
    std::string Text() const;     // what goes on the wire
    std::string LogText() const;  // the same frame without "game_key"
    static InitialStartRequest FromSession();
};
