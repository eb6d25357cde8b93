// Ver Adiver Yellow (game code "G-18"): the take game of a ten-number wheel with a bonus picture. The
// round, betting and exchanges are the skeleton's; this class gives the game's settings, its sounds and
// what its wheel, bonus picture, needle blink, positions and history do at the cycle's hooks. Its exit
// plays a sound and leaves 2.4 s later, once.
#pragma once

#include <vector>

#include "TakeGame/TakeGameController.h"
#include "TakeGame/yellowVeradiver/YellowFunBonusAnim.h"
#include "TakeGame/yellowVeradiver/YellowFunHistoryBox.h"

class YellowVeradiver : public TakeGameController {
public:
    // Scene settings.
    platform::Ref<YellowFunBonusAnim> yellowFunBonusAnimClass;
    std::vector<platform::Ref<YellowFunHistoryBox>> HistoryBox;
    platform::Ref<platform::Object> needleBlink;  // shown while a result stands

    bool isClosing = false;

    void exitButton_clicked() override;

protected:
    TakeGameSettings BettingSettings() const override { return TakeGameSettings::VerAdiverYellow(); }
    TakeRoundSettings RoundSettings() const override { return TakeRoundSettings::VerAdiverYellow(); }
    Sound SoundOf(TakeSound sound) const override;
    void OnHook(TakeHook hook) override;
    void RestResult(int number) override;
    void ShowHistory() override { ShowHistoryIn(HistoryBox); }

private:
    void ShowLastBonus();
};
