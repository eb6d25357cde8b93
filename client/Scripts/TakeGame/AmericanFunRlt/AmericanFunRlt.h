// The double-zero roulette take game (game code "G-19") on the roulette take-game base, with the full
// double-zero table by default; the wheel, zoom layouts, win marker and history cells are the game's own
// pieces, reached through the controller's hooks.
#pragma once

#include <optional>
#include <vector>

#include "TakeGame/AmericanFunRlt/AmericanFunRltHistoryBox.h"
#include "TakeGame/AmericanFunRlt/BetLayoutController.h"
#include "TakeGame/RouletteTakeGame.h"

class AmericanFunRlt : public RouletteTakeGame {
public:
    // Scene settings.
    platform::Ref<BetLayoutController> BetLayoutControllerClass;
    std::vector<platform::Ref<AmericanFunRltHistoryBox>> HistoryBox;
    platform::Ref<platform::Text> zoomButtonLabel;

    bool zoomFlag = true;
    bool winMarkerOn = false;

    void AmericanFunRltInitialScene() {}  // the restore is the skeleton's, run when the scene starts

    void zoomButtonClicked();
    void HighLightWinningPos();
    void WinMarkerOff();

protected:
    void Start() override;
    const RouletteTable& FullTable() const override;
    TakeGameSettings BettingPreset() const override { return TakeGameSettings::American(); }
    TakeRoundSettings RoundSettings() const override { return TakeRoundSettings::American(); }
    void OnHook(TakeHook hook) override;
    void BeforeChipsPlaced() override;
    void ShowHistory() override;

private:
    TakeBetPos* markedPosition_ = nullptr;
};
