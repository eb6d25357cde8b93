// Keys in wire order, "win_values" where the game puts it.
#include "SocketGame/BetValuesRequest.h"

#include <cmath>

namespace {

// Builds the bet frame as JSON, with the win values rounded to integers or left as doubles and
// placed where the frame's own setting says.
platform::Json WinValuesJson(const BetValuesRequest& frame) {
    platform::Json values = platform::Json::array();
    for (double value : frame.winValues) {
        if (frame.wholeWinValues) {
            // Halves round away from zero, so 2.5 is written as 3.
            values.push_back(static_cast<int64_t>(std::llround(value)));
        } else {
            values.push_back(value);
        }
    }
    return values;
}

}  // namespace

platform::Json BetValuesRequest::Json() const {
    platform::Json frame;
    frame["purpose"] = "values";
    frame["uniqid"] = uniqid;
    frame["dev"] = dev;
    frame["total_bet"] = totalBet;
    frame["current_balance"] = currentBalance;
    frame["bet_values"] = betValues;
    // At most one of the two place checks holds, so the key is written once, or not at all for
    // None. An empty winValues still gives an empty array.
    if (place == WinValuesPlace::AfterBetValues) frame["win_values"] = WinValuesJson(*this);
    frame["player_id"] = playerId;
    frame["agent_id"] = agentId;
    frame["stock_id"] = stockId;
    if (place == WinValuesPlace::Last) frame["win_values"] = WinValuesJson(*this);
    return frame;
}
