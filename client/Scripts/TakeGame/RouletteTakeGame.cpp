// The roulette table's share of the bet form and limits.
#include "TakeGame/RouletteTakeGame.h"

#include "Roulette/WinValues.h"

TakeGameSettings RouletteTakeGame::BettingSettings() const {
    TakeGameSettings s = BettingPreset();
    s.stakeFields = {{"bet_values", Table().PositionCount()}};
    return s;
}

std::optional<std::vector<int>> RouletteTakeGame::WinValuesFor(const std::vector<int>& stakes) const {
    return WinValues::Of(Table(), stakes);
}
