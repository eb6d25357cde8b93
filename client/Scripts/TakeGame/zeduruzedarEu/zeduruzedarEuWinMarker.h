// The win marker of a single-zero table spot: when shown it pulses for `highlightTime` and then hides its
// own object, so nothing else has to switch it off.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class zeduruzedarEuWinMarker : public platform::Component {
public:
    double highlightTime = 4;  // scene setting: the marker animation's length
    double pulsePeriod = 0.5;  // one fade out and in
    platform::Ref<platform::Image> image;

    // Hides the marker object; the end of the marker animation calls it.
    void StopHighlightAnim();

protected:
    void OnEnable() override;

private:
    platform::Routine HighlightAnim();
};
