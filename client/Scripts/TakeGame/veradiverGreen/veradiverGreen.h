// Ver Adiver Green (game code "G-21"): the take game of a ten-number wheel with a number board and a bonus
// picture. The round, betting and exchanges are the skeleton's; this class gives the game's settings and
// sounds, its chips selected by value without a chip group, its score board with two decimals, and what
// its wheel, board, bonus picture, positions and history do at the cycle's hooks. It is left through
// `closeThisGame`, from the exit button and the back key alike.
#pragma once

#include <vector>

#include "TakeGame/TakeGameController.h"
#include "TakeGame/veradiverGreen/Chip.h"
#include "TakeGame/veradiverGreen/funGreenBonusAnim.h"
#include "TakeGame/veradiverGreen/funGreenHistoryBox.h"
#include "TakeGame/veradiverGreen/winNumberboxController.h"

class veradiverGreen : public TakeGameController {
public:
    // Scene settings.
    platform::Ref<platform::Text> playerNameTxt;
    std::vector<platform::Ref<Chip>> Chips;
    platform::Ref<winNumberboxController> winNumberboxControllerClass;
    platform::Ref<funGreenBonusAnim> funGreenBonusAnimClass;
    std::vector<platform::Ref<funGreenHistoryBox>> HistoryBox;

    // A chip's click: its value selected with the selection sound; the value already selected is silent.
    void CoinSelected(int chipVal);
    void DefaultCoinSelected(int chipVal) override;

protected:
    void Start() override;
    TakeGameSettings BettingSettings() const override { return TakeGameSettings::VerAdiverGreen(); }
    TakeRoundSettings RoundSettings() const override { return TakeRoundSettings::VerAdiverGreen(); }
    Sound SoundOf(TakeSound sound) const override;
    void OnHook(TakeHook hook) override;
    void RestResult(int number) override;
    void ShowHistory() override { ShowHistoryIn(HistoryBox); }
    void UpdateScoreBoard() override;
    void SetChipsActive(bool active) override;

private:
    void ShowLastResult(int number);
    void GlowChips();

    std::vector<platform::Subscription> chipClicks_;
};
