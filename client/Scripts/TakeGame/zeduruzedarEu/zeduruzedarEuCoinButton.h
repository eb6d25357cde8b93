// A chip of the single-zero roulette: the take-game chip whose glow image is shown exactly while it is
// selected, in place of the two pictures.
#pragma once

#include "TakeGame/TakeCoinButton.h"
#include "platform/core/Object.h"

class zeduruzedarEuCoinButton : public TakeCoinButton {
public:
    platform::Ref<platform::Object> glowImage;

    void SetSelected(bool selected) override;

protected:
    void Start() override {
        if (glowImage && !Selected()) glowImage->SetActive(false);
    }
};
