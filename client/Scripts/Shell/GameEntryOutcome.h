// The outcome of a game entry for the lobby: the message, whether its buttons work again, and what to load
// next (a game scene, with the clock stamps for a take game, or "Login").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct ClockSync {
    int64_t serverUnixTime = 0;
    int64_t nextDrawUnixTime = 0;
};

struct GameEntryOutcome {
    std::string responseText;  // the loader's message label (empty clears it)
    bool enableButtons = false;
    bool loadLogin = false;
    std::optional<std::string> scene;
    std::optional<ClockSync> clock;  // take games: synchronise with these and the measured delay
};
