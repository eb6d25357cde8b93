// Spot look-ups and the limits of a roulette table.
#include "Roulette/RouletteTable.h"

#include <algorithm>

// Takes over the spots and fills in their payouts and maxima from the type texts, so a payout
// given by the caller is overwritten, while a given maximum survives unless the type is a
// high-limit one. The look-ups and the stake check then read this fixed data by index.
RouletteTable::RouletteTable(std::vector<RoulettePosition> positions, std::vector<size_t> tablePositions)
    : positions_(std::move(positions)), tablePositions_(std::move(tablePositions)) {
    for (RoulettePosition& p : positions_) {
        p.payout = RouletteBetType::PayoutOf(p.type);
        p.maxBet = RouletteBetType::MaxBetOf(p.type, p.maxBet);
    }
}

std::optional<size_t> RouletteTable::StraightOf(int number) const {
    // Tested before the cast, since a negative number would turn into a huge index.
    if (!IsOutcome(number)) return std::nullopt;
    size_t index = tablePositions_[static_cast<size_t>(number)];
    if (index >= positions_.size()) return std::nullopt;
    return index;
}

std::optional<size_t> RouletteTable::Find(std::string_view name) const {
    // Exact match in spot order; if two spots shared a name, the first would be found.
    auto it = std::ranges::find(positions_, name, &RoulettePosition::name);
    if (it == positions_.end()) return std::nullopt;
    return static_cast<size_t>(it - positions_.begin());
}

std::vector<int> RouletteTable::Maxima() const {
    std::vector<int> maxima;
    maxima.reserve(positions_.size());
    for (const RoulettePosition& p : positions_) maxima.push_back(p.maxBet);
    return maxima;
}

bool RouletteTable::StakesWithinLimits(std::span<const int> stakes) const {
    // The sizes must agree before the loop, which uses one index for both lists.
    if (stakes.size() != positions_.size()) return false;
    for (size_t i = 0; i < stakes.size(); ++i) {
        if (stakes[i] < 0 || stakes[i] > positions_[i].maxBet) return false;
    }
    return true;
}
