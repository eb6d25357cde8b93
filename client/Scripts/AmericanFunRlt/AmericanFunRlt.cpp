// The double-zero roulette's settings over the take-game skeleton.
#include "AmericanFunRlt/AmericanFunRlt.h"

#include "Roulette/RouletteTableBuilder.h"
#include "Roulette/WinValues.h"

// Supplies the take-game skeleton with stake fields, limits and payouts, all drawn from Table():
// the assigned table if there is one, otherwise an American layout built once on first use and
// shared.
const RouletteTable& AmericanFunRlt::Table() const {
    static const RouletteTable full = RouletteTableBuilder::American();
    return table ? *table : full;
}

TakeGameSettings AmericanFunRlt::BettingSettings() const {
    TakeGameSettings s = TakeGameSettings::American();
    // Replaces the whole field list; its count follows the table in use.
    s.stakeFields = {{"bet_values", Table().PositionCount()}};
    return s;
}

std::vector<int> AmericanFunRlt::PositionMaxima() const {
    return Table().Maxima();
}

std::optional<std::vector<int>> AmericanFunRlt::WinValuesFor(const std::vector<int>& stakes) const {
    return WinValues::Of(Table(), stakes);
}
