// The spin request's answer, read key by key in its order: "success", then the balance after the spin,
// the play count, the drawn number, the bonus, the amount won (with its fraction: it is credited as
// sent) and the two histories; a refusal's "message". Missing keys read as false, 0 or empty; a key of
// the wrong type, or a drawn number the game has no outcome for, makes the answer unreadable.
#pragma once

#include <string_view>
#include <vector>

#include "AnswerReader.h"

struct SpinBetResponse : AnswerStatus {
    double balance = 0;
    int playCount = 0;
    int winNumber = 0;
    int bonus = 0;
    double winAmount = 0;  // "total_coupon_amount"
    std::vector<int> historyNumber;
    std::vector<int> historyBonus;

    bool Expired() const { return readable && !success && message == "expired"; }

    // `outcomes`: the drawn numbers the game has, 0 .. outcomes - 1.
    static SpinBetResponse Parse(std::string_view body, int outcomes);
};
