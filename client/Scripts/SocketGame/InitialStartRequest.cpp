// Keys in wire order.
#include "SocketGame/InitialStartRequest.h"

#include "Shell/gameData.h"

// Builds the join frame from four strings; the wire text and the log text both start from it, so a
// field added here reaches both.
platform::Json InitialStartRequest::Json() const {
    platform::Json frame;
    frame["purpose"] = "initial_start";
    frame["game_key"] = gameKey;
    frame["player_id"] = playerId;
    frame["agent_id"] = agentId;
    frame["stock_id"] = stockId;
    return frame;
}

std::string InitialStartRequest::Text() const {
    return Json().dump();
}

std::string InitialStartRequest::LogText() const {
    platform::Json frame = Json();
    // Erases from a separate copy; another secret field would need its own erase.
    frame.erase("game_key");
    return frame.dump();
}

InitialStartRequest InitialStartRequest::FromSession() {
    return {Str(gameData::gameKey), Str(gameData::playerId), Str(gameData::gameAgent),
            Str(gameData::gameStockey)};
}
