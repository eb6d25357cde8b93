// The marker on the winning straight position: when shown it blinks for its animation's length and
// then hides its own object, so nothing else has to switch it off.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class RouletteWinMarker : public platform::Component {
public:
    double highlightTime = 3;
    double blinkPeriod = 0.5;
    platform::Ref<platform::Image> image;

    void StopHighlightAnim();

protected:
    void OnEnable() override;

private:
    platform::Routine Blink();
};
