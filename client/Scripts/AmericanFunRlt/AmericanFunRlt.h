// The double-zero roulette take game (game code "G-19"): the take-game controller on a roulette table,
// whose stakes are sent with the 38 outcomes' returns and whose positions take their bet type's
// maximum. The table is a scene setting (the full table by default); the wheel, zoom layouts, win marker
// and history cells are the game's own pieces, reached through the controller's hooks.
#pragma once

#include <optional>
#include <vector>

#include "AmericanFunRlt/AmericanFunRltHistoryBox.h"
#include "AmericanFunRlt/BetLayoutController.h"
#include "Roulette/RouletteTable.h"
#include "TakeGame/TakeGameController.h"

class AmericanFunRlt : public TakeGameController {
public:
    // Scene settings: the spots in `BetPosButtons` order; the full double-zero table when unset.
    std::optional<RouletteTable> table;
    platform::Ref<BetLayoutController> BetLayoutControllerClass;
    std::vector<platform::Ref<AmericanFunRltHistoryBox>> HistoryBox;
    platform::Ref<platform::Text> zoomButtonLabel;

    bool zoomFlag = true;
    bool winMarkerOn = false;

    void AmericanFunRltInitialScene() {}  // the restore is the skeleton's, run when the scene starts
    const RouletteTable& Table() const;

    void zoomButtonClicked();
    void HighLightWinningPos();
    void WinMarkerOff();

protected:
    void Start() override;
    TakeGameSettings BettingSettings() const override;
    TakeRoundSettings RoundSettings() const override { return TakeRoundSettings::American(); }
    std::vector<int> PositionMaxima() const override;
    std::optional<std::vector<int>> WinValuesFor(const std::vector<int>& stakes) const override;
    void OnHook(TakeHook hook) override;
    void BeforeChipsPlaced() override;
    void ShowHistory() override;

private:
    TakeBetPos* StraightPosition(int number) const;

    TakeBetPos* markedPosition_ = nullptr;
};
