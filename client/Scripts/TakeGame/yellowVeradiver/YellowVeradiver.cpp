// The yellow wheel game's sounds and hooks over the take-game skeleton.
#include "TakeGame/yellowVeradiver/YellowVeradiver.h"

#include "TakeGame/veradiver/VeradiverBetPos.h"

// Answers the skeleton's calls with this game's sounds, bonus picture, needle blink and winner
// display. The bonus and winning number come from the cycle's record, so that record must be
// filled before the result hooks run. isClosing lets the first exit press through and makes later
// ones do nothing.
void YellowVeradiver::exitButton_clicked() {
    if (isClosing) return;
    isClosing = true;
    TakeGameController::exitButton_clicked();
}

YellowVeradiver::Sound YellowVeradiver::SoundOf(TakeSound sound) const {
    switch (sound) {
        case TakeSound::Win:
            return &AudioManager::Yellowfun_PlayWinSound;
        case TakeSound::Lose:
            return &AudioManager::Yellowfun_PlayLoseSound;
        case TakeSound::Exit:
            return &AudioManager::Yellowfun_PlayExitSound;
        default:
            // Sounds without a yellow version keep the skeleton's choice.
            return TakeGameController::SoundOf(sound);
    }
}

void YellowVeradiver::ShowLastBonus() {
    if (yellowFunBonusAnimClass) yellowFunBonusAnimClass->showLastBonus(Cycle().Record().bonus);
}

void YellowVeradiver::RestResult(int number) {
    // The base rests the number first; the bonus is then read from the record, not from the
    // argument.
    TakeGameController::RestResult(number);
    ShowLastBonus();
}

void YellowVeradiver::OnHook(TakeHook hook) {
    switch (hook) {
        case TakeHook::BettingClosing:
            if (needleBlink) needleBlink->SetActive(false);
            return;
        case TakeHook::OutcomeShowing:
            // The bonus animation is stopped before the final bonus is put in its place.
            if (yellowFunBonusAnimClass) yellowFunBonusAnimClass->stopBonusAnim();
            ShowLastBonus();
            if (needleBlink) needleBlink->SetActive(true);
            return;
        case TakeHook::WinShown:
            VeradiverBetPos::ShowWinner(BetPosButtons, Cycle().Record().winNumber);
            return;
        default:
            return;
    }
}
