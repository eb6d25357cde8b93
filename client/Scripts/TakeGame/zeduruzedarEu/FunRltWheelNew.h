// The European take roulette's wheel: the shared tilted single-zero wheel as the take round's result
// animation. It knows no controller: the end of a spin goes to `rotationCompleted`, which the scene binds.
#pragma once

#include <functional>

#include "Roulette/TiltedRouletteWheel.h"
#include "TakeGame/TakeResultAnimation.h"

class FunRltWheelNew : public TiltedRouletteWheel<TakeResultAnimation> {
public:
    std::function<void()> rotationCompleted;  // the controller's WheelRotationCompleted

    void SetWheelPosition(int number) override { TiltedRouletteWheel::SetWheelPosition(number); }
    void SpinToNumber(int number) override { TiltedRouletteWheel::SpinToNumber(number); }

protected:
    void SpinEnded() override {
        if (rotationCompleted) rotationCompleted();
    }
};
