// The ten-number wheel on screen: the wheel's own object turned to the spin's angle each frame, the
// rest on a number at once, and the spin's sounds and its start and end reported to the scene's bindings.
// A game gives its extra turns and its wheel sounds.
#pragma once

#include <functional>

#include "AudioManager.h"
#include "TakeGame/TakeResultAnimation.h"
#include "TakeGame/veradiver/TenNumberWheel.h"

class TenNumberWheelSpinner : public TakeResultAnimation {
public:
    using Sound = void (AudioManager::*)();

    // Scene settings.
    float spinDuration = 8;
    int extraSpins = 8;
    NumberAngles numberAngles = TenNumberWheel::DefaultAngles();
    std::function<void()> spinStarted;        // the bonus picture starts its animation
    std::function<void()> rotationCompleted;  // the controller's WheelRotationCompleted
    Sound rotationSound = nullptr, endSound = nullptr;

    bool isSpinning = false;

    void SetWheelPosition(int n) override;
    void SpinToNumber(int n) override;

private:
    platform::Routine SpinRoutine(TenNumberSpinRun run, int n);
};
