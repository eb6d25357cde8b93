// The last results of each game, newest first, as the entry answers report them. Drawn from the
// seeded generator the first time a game is asked for, so a seed gives the same histories.
// Used on the I/O thread only.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "devserver/GameCatalog.h"

namespace devserver {

struct GameHistory {
    std::vector<int> numbers;
    std::vector<int> bonuses;  // one per number; 1 = no bonus
};

class GameHistories {
public:
    static constexpr int kLength = 12;

    const GameHistory& For(const std::string& gameCode, const GameInfo& game, std::mt19937& random);
    // A new result in front; the oldest falls off past kLength.
    const GameHistory& Record(const std::string& gameCode, int number, int bonus);

private:
    std::map<std::string, GameHistory> histories_;
};

}  // namespace devserver
