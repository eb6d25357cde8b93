// The result fetch's answer: not ready yet ("OnHold"), or the round's result with the amount won, the
// bonus and the histories. A result the game has no outcome for is an unreadable answer, never an index.
// The histories are kept as sent; the cells fit them to their own count when shown.
#pragma once

#include <string_view>
#include <vector>

#include "Shell/AnswerReader.h"
#include "TakeGame/TakeRoundSettings.h"

struct TakeWinResponse {
    ServerAnswer answer;
    double winAmount = 0;  // "total_coupon_amount", a whole number unless the game keeps fractions
    int winNumber = 0;
    int bonus = 0;
    std::vector<int> historyNumber;
    std::vector<int> historyBonus;

    static TakeWinResponse Parse(std::string_view body, const TakeRoundSettings& game);
};
