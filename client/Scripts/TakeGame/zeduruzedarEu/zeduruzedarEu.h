// The single-zero roulette take game (game code "G-20"): the roulette take game on the 37-outcome
// table, with the table zoom toggle, the self-hiding win marker, the history cells on coloured bases and
// the idling wheel. The round, betting and exchanges are the skeleton's; this class gives the game's
// settings and what its own pieces do at the cycle's hooks.
#pragma once

#include <optional>
#include <vector>

#include "TakeGame/RouletteTakeGame.h"
#include "TakeGame/zeduruzedarEu/BettingTableZoom.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEuHistoryBox.h"

class zeduruzedarEu : public RouletteTakeGame {
public:
    // Scene settings.
    platform::Ref<BettingTableZoom> tableZoomClass;
    platform::Ref<platform::Text> zoomButtonLabel;
    std::vector<platform::Ref<zeduruzedarEuHistoryBox>> historyBoxes;  // most recent first
    bool Zoom = false;

    void ZeduruzedarEuInitialScene() {}  // the restore is the skeleton's, run when the scene starts
    void zoomToggle();
    // Shows the win marker of the drawn number's straight-up spot; the marker hides itself.
    void HighLightWinningPos();

protected:
    const RouletteTable& FullTable() const override;
    TakeGameSettings BettingPreset() const override { return TakeGameSettings::European(); }
    TakeRoundSettings RoundSettings() const override { return TakeRoundSettings::European(); }
    void OnHook(TakeHook hook) override;
    void ShowHistory() override;
};
