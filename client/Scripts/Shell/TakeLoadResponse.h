// The take-game entry answer as read: balance, the round as the server holds it (stakes, flags' source,
// last result, histories) and the clock stamps. Missing keys read as 0 or empty; a key of the wrong type
// makes the answer unreadable. The stored bets are an array, or for "G-22" three arrays in an object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Shell/AnswerReader.h"

struct TakeLoadResponse : AnswerStatus {
    static constexpr std::string_view kRoruzoZadCode = "G-22";

    std::string gameCode;
    double balance = 0;
    int totalPlay = 0;
    int lastBonus = 0;
    int playCount = 0;
    double winAmount = 0;
    int lastWinNumber = 0;
    std::vector<int> historyNumber;
    std::vector<int> historyBonus;
    // "coupon_details" (single, double, triple for "G-22"), and whether the server sent each at all.
    std::vector<std::vector<int>> couponDetails;
    std::vector<bool> couponSent;
    int gameTotalCounter = 0;
    int gameCounter = 0;
    int64_t currentServerTimeStamp = 0;
    int64_t nextDrawTimeStamp = 0;

    static TakeLoadResponse Parse(std::string_view body);
};
