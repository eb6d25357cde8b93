// One digit wheel on screen: a ring of equal segments turned with an OutCubic tween, over a fixed time and
// whole extra turns, until the chosen segment stands under the pointer (DigitWheelAngles does the
// arithmetic). It reports the stop through `OnSpinFinished` and, on the ring named `preEndRingName`, plays
// the wheel-end sound and raises `OnPreEnd` a little before it stops. It knows no controller, so any game
// can place it; its tween and its pre-end call die with it.
#pragma once

#include <string>

#include "DigitWheel/DigitWheelAngles.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/DelayedCallHandle.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"

class TplFunWheelController : public platform::Component {
public:
    // The pre-end step runs this long before the spin's end, on real time.
    static constexpr double kPreEndLead = 0.4;

    // Scene settings.
    platform::Ref<platform::RectTransform> wheel;  // the turning ring
    int totalSegments = 12;
    float wheelOffset = 0;
    SpinDirection direction = SpinDirection::AntiClockwise;
    float spinDuration = 8.1f;
    int minExtraSpins = 7;
    std::string preEndRingName = "Wheel3";  // the only ring whose spin has a pre-end step

    platform::Event<int> OnSpinFinished;
    platform::Event<> OnPreEnd;

    void SpinTo(int winIndex);
    void setWheelPosition(int winNumber);
    void StopWheel();

    bool IsSpinning() const { return spinning_; }
    int LastResult() const { return lastResult_; }
    float currentRotation = 0;

protected:
    void OnDestroy() override;

private:
    DigitWheelAngles Angles() const;
    void SetAngle(float degrees);
    void PreEnd();

    platform::Tweener<float> spinTween;
    bool spinning_ = false;
    int lastResult_ = 0;
};
