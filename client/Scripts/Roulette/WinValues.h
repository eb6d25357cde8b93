// What a roulette table pays for each outcome given the stakes on its spots: the `WinValues` array the
// client sends with a bet, and the payout the local game server credits for a drawn number. Both read
// the same table definition: an outcome pays every spot in its straight-up spot's relatives, stake times
// the spot's payout (stake included). Stakes are in spot order; a missing stake reads as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Roulette/RouletteTable.h"

struct WinValues {
    // One outcome's total return: the sum over the relatives of that straight-up spot.
    static int winValueAtPos(const RouletteTable& table, size_t straightPosition,
                             std::span<const int> stakes);
    // Every outcome's return, outcome 0 first (38 entries, 37 for "00", or 37 on the single-zero table).
    static std::vector<int> Of(const RouletteTable& table, std::span<const int> stakes);
    // The amount won when `resultNumber` is drawn; nothing when the number is not an outcome of the table or
    // the stakes do not fit it (one per spot, within the spot's limits).
    static std::optional<int64_t> Payout(const RouletteTable& table, std::span<const int> stakes,
                                         int resultNumber);
};
