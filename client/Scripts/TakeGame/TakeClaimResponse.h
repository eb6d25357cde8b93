// The claim answer: the balance after the win was paid, the play count, the histories, the last result
// and bonus, and the server's clock stamps that re-anchor the round clock. The win is paid once the claim is
// accepted, so an answer without both stamps still counts and the local clock runs on; one with a last
// result the game has no outcome for is an unreadable answer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "TakeGame/TakeAnswer.h"
#include "TakeGame/TakeRoundSettings.h"

struct TakeClaimResponse {
    TakeAnswer answer;
    double balance = 0;
    int playCount = 0;
    std::vector<int> historyNumber;
    std::vector<int> historyBonus;
    int lastWinNumber = 0;
    int lastBonus = 0;
    int gameCounter = 0;
    int64_t serverTime = 0;     // "currentServerTimeStamp", Unix seconds
    int64_t nextDraw = 0;       // "nextDrawTimeStamp", Unix seconds
    bool clockStamped = false;  // both stamps came: the clock is re-anchored to them

    static TakeClaimResponse Parse(std::string_view body, const TakeRoundSettings& game);
};
