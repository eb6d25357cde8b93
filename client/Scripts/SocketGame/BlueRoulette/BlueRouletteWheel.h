// The Blue and Green roulette's wheel: the shared tilted single-zero wheel, which also drives the side ring
// to the same number and raises the end of a spin as an event the controller subscribes to.
#pragma once

#include "Roulette/TiltedRouletteWheel.h"
#include "SocketGame/BlueRoulette/sideWheel.h"
#include "platform/core/Event.h"

class BlueRouletteWheel : public TiltedRouletteWheel<platform::Component> {
public:
    platform::Ref<sideWheel> roundWheel;

    // A spin to the server's number has ended.
    platform::Event<> OnSpinCompleted;

protected:
    void Rested(int number) override {
        if (roundWheel) roundWheel->SetWheelPosition(number);
    }
    void SpinBegun(int number) override {
        if (roundWheel) roundWheel->SpinToNumber(number);
    }
    void SpinEnded() override { OnSpinCompleted.Raise(); }
};
