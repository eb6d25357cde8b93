// The green game's wheel: six extra turns, its own spin sound and no end sound; a spin request hides the
// number board first, even while a spin runs.
#pragma once

#include "TakeGame/veradiver/TenNumberWheelSpinner.h"
#include "TakeGame/veradiverGreen/winNumberboxController.h"

class WheelSpinner : public TenNumberWheelSpinner {
public:
    platform::Ref<winNumberboxController> winNumberboxControllerClass;

    WheelSpinner() {
        extraSpins = 6;
        rotationSound = &AudioManager::FunGreen_PlayWheelRotation;
    }
    void SpinToNumber(int n) override {
        if (winNumberboxControllerClass) winNumberboxControllerClass->hideWinNumberBoard();
        TenNumberWheelSpinner::SpinToNumber(n);
    }
};
