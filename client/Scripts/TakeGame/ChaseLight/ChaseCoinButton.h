// A chip of a chase-light game: selected, it shows its glow picture; while betting is open its glow
// animation runs.
#pragma once

#include "TakeGame/TakeCoinButton.h"
#include "platform/core/Object.h"

class ChaseCoinButton : public TakeCoinButton {
public:
    // Scene settings.
    platform::Ref<platform::Object> glowImage;
    platform::Ref<platform::Component> glowAnimator;

    void SetSelected(bool selected) override;
    void setActive() override;
    void setDeActive() override;
};
