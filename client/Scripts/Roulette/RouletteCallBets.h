// The call bets of the single-zero wheel: groups of table spots that cover a sector of the wheel, each
// staked as one chip on every member in order (a member listed twice takes two chips). Named by the
// spots' names, so they follow the table's order whatever it is; plain data over any single-zero table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Roulette/RouletteTable.h"

struct RouletteCallBet {
    std::string name;
    std::vector<size_t> members;  // spot indices, in the order they are staked
};

struct RouletteCallBets {
    // Voisins, Tiers, Orphelins and Zero; a group whose spot the table lacks is left out.
    static std::vector<RouletteCallBet> SingleZero(const RouletteTable& table);
};
