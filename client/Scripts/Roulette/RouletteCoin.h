// A chip of the roulette games: its value (0 is the eraser), its button and the glow shown while it is
// the selected chip (the scene makes it hidden). Selecting it makes its value the one the positions take.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class RouletteCoin : public platform::Component {
public:
    platform::Ref<platform::Object> glowImage;
    int coinValue = 2;
    platform::Ref<platform::Button> coinButton;

    void SetSelected(bool selected);
    void setActive();
    void setDeActive();
};
