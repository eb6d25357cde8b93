// The roulette table's share of the bet form and limits, its straight-up spots and its history cells.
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

TakeBetPos* RouletteTakeGame::StraightPosition(int number) const {
    std::optional<size_t> index = Table().StraightOf(number);
    if (!index || *index >= BetPosButtons.size()) return nullptr;
    return BetPosButtons[*index].Get();
}
