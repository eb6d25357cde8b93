// A roulette table as data: its spots in the fixed order stakes are stored and sent (`BetPosButtons`),
// and the straight-up spot of every outcome (`TablePositions`). Made in code by RouletteTableBuilder or
// by a test; each spot's payout and maximum come from its type text. Shared by the client and the
// local game server, so both pay from one definition. No stakes are held here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Roulette/RoulettePosition.h"

class RouletteTable {
public:
    // `tablePositions[n]` is the index of the straight-up spot of outcome n. Payouts and maxima are
    // assigned from the types here; the relatives are taken as given.
    RouletteTable(std::vector<RoulettePosition> positions, std::vector<size_t> tablePositions);

    size_t PositionCount() const { return positions_.size(); }
    // 38 on the double-zero table (37 = "00"), 37 on the single-zero table.
    int OutcomeCount() const { return static_cast<int>(tablePositions_.size()); }
    bool IsOutcome(int number) const { return number >= 0 && number < OutcomeCount(); }

    std::span<const RoulettePosition> Positions() const { return positions_; }
    const RoulettePosition& Position(size_t index) const { return positions_.at(index); }
    std::span<const size_t> TablePositions() const { return tablePositions_; }
    // The straight-up spot of a number, or nothing when the table has no such outcome.
    std::optional<size_t> StraightOf(int number) const;
    std::optional<size_t> Find(std::string_view name) const;

    // Each spot's largest stake, in spot order (what the bet book checks against).
    std::vector<int> Maxima() const;
    // Stakes a payer can trust: one per spot, none negative, none above its spot's maximum.
    bool StakesWithinLimits(std::span<const int> stakes) const;

private:
    std::vector<RoulettePosition> positions_;
    std::vector<size_t> tablePositions_;
};
