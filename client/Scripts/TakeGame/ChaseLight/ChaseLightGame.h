// The chase-light take game that Dizir Aviro and Zereduza both are: the take-game skeleton with a light
// running round ten or twelve picture positions for the draw, a bonus picture in place of the bonus
// popup, picture history cells, Clear and Double in place of the cancel buttons, and the figures written
// bare (nothing where nothing is staked or won). Each game gives its row of differences.
#pragma once

#include <vector>

#include "TakeGame/ChaseLight/ChaseBonusPicture.h"
#include "TakeGame/ChaseLight/ChaseHistoryItem.h"
#include "TakeGame/ChaseLight/ChaseLightRow.h"
#include "TakeGame/ChaseLight/ChaseWinAnimation.h"
#include "TakeGame/TakeGameController.h"

#include "popperEffect.h"

class ChaseLightGame : public TakeGameController {
public:
    // Scene settings. `BetPosButtons` and `HistorySprites` are indexed by position number = win number;
    // `wheelSpinner` is the win animation; `CancelBetButton` is the Clear button, `DoubleButton` Double.
    std::vector<platform::Ref<ChaseHistoryItem>> HistoryBox;  // most recent first
    std::vector<platform::SpritePtr> HistorySprites;
    platform::Ref<ChaseWinAnimation> winAnimationController;
    platform::Ref<ChaseBonusPicture> bonusAnimClass;
    platform::Ref<platform::Text> playerNameTxt;  // games that show the player's name
    platform::Ref<popperEffect> popper;           // games with confetti on a win

    virtual const ChaseLightRow& Row() const = 0;

protected:
    void Start() override;
    TakeGameSettings BettingSettings() const override { return Row().betting; }
    TakeRoundSettings RoundSettings() const override { return Row().round; }
    Sound SoundOf(TakeSound sound) const override;
    void OnHook(TakeHook hook) override;
    void ShowBonus(int) override {}  // the bonus picture shows it
    void RestResult(int number) override;
    void ShowHistory() override;
    void UpdateScoreBoard() override;
};
