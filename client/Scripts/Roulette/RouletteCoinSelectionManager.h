// The roulette chips as one radio group: the first chip is the default; a tap selects another (or the
// same one again) with the chip-selection sound.
#pragma once

#include <vector>

#include "Roulette/RouletteCoin.h"

class RouletteCoinSelectionManager : public platform::Component {
public:
    std::vector<platform::Ref<RouletteCoin>> coins;
    platform::Ref<RouletteCoin> curreentCoin;

    void setDefaultCoin();
    void SelectCoin(RouletteCoin& coin);

protected:
    void Start() override { setDefaultCoin(); }
    virtual void PlaySelectionSound() const;
};
