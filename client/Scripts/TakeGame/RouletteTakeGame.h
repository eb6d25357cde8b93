// The take-game controller on a roulette table: its stakes are one per spot of the table, each spot
// takes its bet type's maximum, and the bet form carries every outcome's return. The table is a scene
// setting (the game's full table when unset). A roulette take game derives from it and names its full
// table and betting preset.
#pragma once

#include <optional>
#include <vector>

#include "Roulette/RouletteTable.h"
#include "TakeGame/TakeGameController.h"
#include "TakeGame/TakeHistory.h"

class RouletteTakeGame : public TakeGameController {
public:
    // Scene setting: the spots in `BetPosButtons` order.
    std::optional<RouletteTable> table;

    const RouletteTable& Table() const { return table ? *table : FullTable(); }

protected:
    virtual const RouletteTable& FullTable() const = 0;
    virtual TakeGameSettings BettingPreset() const = 0;

    TakeGameSettings BettingSettings() const override;
    std::vector<int> PositionMaxima() const override { return Table().Maxima(); }
    std::optional<std::vector<int>> WinValuesFor(const std::vector<int>& stakes) const override;

    // The straight-up spot of a number, when the scene has one.
    TakeBetPos* StraightPosition(int number) const;
    TakeBetPos* DrawnNumberPosition() { return StraightPosition(Cycle().Record().winNumber); }
};
