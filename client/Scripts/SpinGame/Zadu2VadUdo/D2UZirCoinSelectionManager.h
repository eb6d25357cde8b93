// The ten-segment wheel games' chips as one radio group: the roulette group with these games' sound.
#pragma once

#include "Roulette/RouletteCoinSelectionManager.h"

class D2UZirCoinSelectionManager : public RouletteCoinSelectionManager {
protected:
    void PlaySelectionSound() const override;
};
