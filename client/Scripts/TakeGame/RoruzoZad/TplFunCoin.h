// Roruzo Zad's chip: the take chip with a glow image shown while it is selected.
#pragma once

#include "TakeGame/TakeCoinButton.h"

class TplFunCoin : public TakeCoinButton {
public:
    platform::Ref<platform::Object> glowImage;

    void SetSelected(bool selected) override;

protected:
    void Start() override;
};
