// A chip of the Andar Bahar table: the take chip with a glow that shows while it is selected.
#pragma once

#include "TakeGame/TakeCoinButton.h"
#include "platform/core/Object.h"

class ABCoin : public TakeCoinButton {
public:
    platform::Ref<platform::Object> glowImage;

    void SetSelected(bool selected) override;

protected:
    void Start() override;
};
