// The green wheel game's chips, score board, sounds and hooks over the take-game skeleton.
#include "TakeGame/veradiverGreen/veradiverGreen.h"

#include "RoundScreen/RoundScreen.h"
#include "Shell/gameData.h"
#include "TakeGame/veradiver/VeradiverBetPos.h"
#include "platform/core/Money.h"
#include "platform/core/NumberFormat.h"

namespace {

// Fills in the green game's side of the skeleton. Chip clicks go through CoinSelected into the
// shared `gameData::coinValue`, from which the glows are redrawn. Results come from the cycle's
// record, either when a number is put at rest or at the cycle's hooks, and both ways show the
// bonus picture and number board through ShowLastResult.
std::string TwoDecimals(double value) {
    return platform::NumberFormat::Format(value, "0.00");
}

}  // namespace

void veradiverGreen::Start() {
    // The subscriptions are kept in `chipClicks_`, as the handlers capture this controller.
    for (auto& chip : Chips)
        if (chip)
            chipClicks_.push_back(chip->OnClicked.Subscribe([this](int value) { CoinSelected(value); }));
    TakeGameController::Start();
    RoundScreen::SetText(playerNameTxt, Str(gameData::playerName));
}

void veradiverGreen::CoinSelected(int chipVal) {
    // Returns before the sound, so a repeated click changes nothing.
    if (chipVal == gameData::coinValue) return;
    Play(&AudioManager::FunGreen_PlayChipSelection);
    DefaultCoinSelected(chipVal);
}

void veradiverGreen::DefaultCoinSelected(int chipVal) {
    // Stored before the glows are redrawn, since GlowChips compares each chip with this value.
    gameData::coinValue = chipVal;
    GlowChips();
}

void veradiverGreen::GlowChips() {
    for (auto& chip : Chips)
        if (chip) chip->ShowGlowFor(gameData::coinValue);
}

void veradiverGreen::SetChipsActive(bool active) {
    for (auto& chip : Chips) {
        if (!chip) continue;
        if (active) {
            chip->setActive();
        } else {
            chip->setDeActive();
        }
    }
}

void veradiverGreen::UpdateScoreBoard() {
    const RoundRecord r = Cycle().Record();
    // A stake or win of zero leaves its label empty, while the balance below is always written, so
    // a zero credit still shows a figure.
    RoundScreen::SetText(totalBetTxt, r.totalBet > 0 ? TwoDecimals(r.totalBet) : "");
    RoundScreen::SetText(totalWinTxt, r.winAmount > 0 ? TwoDecimals(r.winAmount) : "");
    RoundScreen::SetText(balanceTxt, TwoDecimals(platform::Money::ToCent(r.playerCredit)));
}

veradiverGreen::Sound veradiverGreen::SoundOf(TakeSound sound) const {
    switch (sound) {
        case TakeSound::Win:
            return &AudioManager::FunGreen_PlayWonSound;
        case TakeSound::Lose:
            return &AudioManager::FunGreen_PlayLoseSound;
        default:
            // Sounds without a green version come from the skeleton.
            return TakeGameController::SoundOf(sound);
    }
}

void veradiverGreen::ShowLastResult(int number) {
    if (funGreenBonusAnimClass) funGreenBonusAnimClass->showLastBonus(Cycle().Record().bonus);
    if (winNumberboxControllerClass) winNumberboxControllerClass->showCurrentWinSymbol(number);
}

void veradiverGreen::RestResult(int number) {
    TakeGameController::RestResult(number);
    ShowLastResult(number);
}

void veradiverGreen::OnHook(TakeHook hook) {
    switch (hook) {
        case TakeHook::OutcomeShowing:
            // The spinning animation ends here, before the round's own bonus picture takes its
            // place.
            if (funGreenBonusAnimClass) funGreenBonusAnimClass->stopBonusAnim();
            ShowLastResult(Cycle().Record().winNumber);
            return;
        case TakeHook::WinShown:
            // The winning number serves as the index into `BetPosButtons`, so that list must be in
            // number order, starting from 0.
            VeradiverBetPos::ShowWinner(BetPosButtons, Cycle().Record().winNumber);
            return;
        default:
            return;
    }
}
