// The win-value rule over a table's relatives.
#include "Roulette/WinValues.h"

namespace {

// Adds up what one outcome returns from the relatives of its straight-up spot. The list for all
// outcomes and the payout of a drawn number both use this sum, so they agree for the same stakes;
// only Payout checks the stakes first.
int64_t ReturnOf(const RouletteTable& table, size_t straightPosition, std::span<const int> stakes) {
    if (straightPosition >= table.PositionCount()) return 0;
    int64_t sum = 0;
    for (size_t r : table.Position(straightPosition).relatives) {
        if (r >= table.PositionCount() || r >= stakes.size()) continue;
        // The stake is widened before multiplying, so the product is formed in 64 bits; 10 staked
        // at payout 36 adds 360.
        sum += int64_t{stakes[r]} * table.Position(r).payout;
    }
    return sum;
}

}  // namespace

int WinValues::winValueAtPos(const RouletteTable& table, size_t straightPosition,
                             std::span<const int> stakes) {
    // Stakes within the spot limits keep every entry far inside 32 bits.
    return static_cast<int>(ReturnOf(table, straightPosition, stakes));
}

std::vector<int> WinValues::Of(const RouletteTable& table, std::span<const int> stakes) {
    std::vector<int> values;
    values.reserve(static_cast<size_t>(table.OutcomeCount()));
    for (size_t straight : table.TablePositions()) values.push_back(winValueAtPos(table, straight, stakes));
    return values;
}

std::optional<int64_t> WinValues::Payout(const RouletteTable& table, std::span<const int> stakes,
                                         int resultNumber) {
    std::optional<size_t> straight = table.StraightOf(resultNumber);
    // An empty result means the bet cannot be settled, whereas a losing bet yields 0.
    if (!straight || !table.StakesWithinLimits(stakes)) return std::nullopt;
    return ReturnOf(table, *straight, stakes);
}
