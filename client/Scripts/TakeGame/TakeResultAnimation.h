// What a take game's result animation (a wheel, a chase light, digit wheels) offers the round: rest on a
// result at once, or turn to it and report the end to the controller. Each game's own animation derives
// from it; the round never needs to know which one it drives.
#pragma once

#include "platform/core/Component.h"

class TakeResultAnimation : public platform::Component {
public:
    virtual void SetWheelPosition(int number) = 0;
    // Ignored while a spin runs; the controller's WheelRotationCompleted follows the stop.
    virtual void SpinToNumber(int number) = 0;
};
