// The spin and socket games' entry answer as read: balance, play count and, for "G-13" and "G-25", the
// two histories. Missing keys read as 0 or empty; a key of the wrong type makes the answer unreadable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Shell/AnswerReader.h"

struct SmartLoadResponse : AnswerStatus {
    std::string gameCode;
    double balance = 0;
    int playCount = 0;
    bool hasHistories = false;  // the game code is one that carries them
    std::vector<int> historyNumber;
    std::vector<int> historyBonus;

    static bool CarriesHistories(std::string_view gameCode) {
        return gameCode == "G-13" || gameCode == "G-25";
    }
    static SmartLoadResponse Parse(std::string_view body);
};
