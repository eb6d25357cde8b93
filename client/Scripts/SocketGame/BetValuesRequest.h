// The bet frame a socket game sends at the closing second. Its keys and their order are the same in every
// game; only where "win_values" goes, and whether its numbers carry fractions, differ (data, not code).
#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"

enum class WinValuesPlace {
    None,            // the frame has no "win_values"
    Last,            // after "stock_id"
    AfterBetValues,  // right after "bet_values"
};

struct BetValuesRequest {
    int uniqid = 0;  // the play count
    int dev = 0;     // the configuration's game type
    int totalBet = 0;
    double currentBalance = 0;  // the local credit after the stakes were taken
    std::vector<int> betValues;
    std::string playerId;
    std::string agentId;
    std::string stockId;
    WinValuesPlace place = WinValuesPlace::Last;
    bool wholeWinValues = false;  // written as integers
    std::vector<double> winValues;

    platform::Json Json() const;
    std::string Text() const { return Json().dump(); }
};
