// The result of every take-game round: its number and bonus, drawn by a generator seeded with the
// server's seed, the game code and the round's index, so a seed gives every round the same result
// whenever and however often it is asked, and a game's history is the results of its last rounds.
#pragma once

#include <cstdint>
#include <string_view>

#include "devserver/GameHistories.h"
#include "devserver/TakeGameRules.h"

namespace devserver {

struct TakeResult {
    int number = 0;
    int bonus = 1;  // 1 = no bonus
};

class TakeDraw {
public:
    static TakeResult Of(uint32_t seed, std::string_view gameCode, const TakeGameRules& rules, int64_t round);
    // The results of `newestRound` and the rounds before it, newest first.
    static GameHistory History(uint32_t seed, std::string_view gameCode, const TakeGameRules& rules,
                               int64_t newestRound);
};

}  // namespace devserver
