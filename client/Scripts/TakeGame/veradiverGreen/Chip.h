// A chip of the green game: its value, the glow shown while its value is the selected one (chips of equal
// value glow together), full opacity while betting is open and half while it is closed. A click while
// open raises `OnClicked` with its value, which the controller selects; there is no chip group.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class Chip : public platform::Component {
public:
    static constexpr float kClosedAlpha = 0.5f;

    int chipVal = 1;
    platform::Ref<platform::Object> chipGlow;
    platform::Ref<platform::Image> coinImg, glowImg;
    bool active = false;
    platform::Event<int> OnClicked;  // the chip's value

    void setActive();
    void setDeActive();
    // The glow shown exactly when `selectedValue` is this chip's value.
    void ShowGlowFor(int selectedValue);

protected:
    void Start() override;

private:
    void SetAlpha(float alpha);

    bool glowSet_ = false;  // a selection shown before the chip started stays
};
