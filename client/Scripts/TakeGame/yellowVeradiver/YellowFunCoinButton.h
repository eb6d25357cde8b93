// The yellow game's chip: the take-game chip that also grows to 1.3 while selected and logs its value.
#pragma once

#include "TakeGame/TakeCoinButton.h"

class YellowFunCoinButton : public TakeCoinButton {
public:
    static constexpr float kSelectedScale = 1.3f;
    void SetSelected(bool selected) override;
};
