// One betting spot of a roulette table: its name, bet type, the numbers it covers and, for a straight-up
// spot, its relatives (every spot whose stake wins when its number comes up). Plain data.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Roulette/RouletteBetType.h"

struct RoulettePosition {
    std::string name;          // stable name of the spot ("17", "00", "Split 17-20", "Red")
    std::string type;          // bet type text, looked up exactly
    std::vector<int> numbers;  // outcomes covered; 37 stands for "00"
    int payout = 0;            // set from `type` by the table
    int maxBet = RouletteBetType::kDefaultMaxBet;
    std::vector<size_t> relatives;  // straight-up spots only; empty elsewhere
};
