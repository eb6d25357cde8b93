// The yellow game's wheel: eight extra turns and its own wheel sounds.
#pragma once

#include "TakeGame/veradiver/TenNumberWheelSpinner.h"

class YellowFunWheelSpinner : public TenNumberWheelSpinner {
public:
    YellowFunWheelSpinner() {
        extraSpins = 8;
        rotationSound = &AudioManager::Yellowfun_PlayWheelRotationSound;
        endSound = &AudioManager::Yellowfun_PlayWheelRotationEndSound;
    }
};
