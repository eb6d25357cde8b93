// The single-zero wheel on screen: the wheel picture turned to the wheel angle, the ball carried round by
// its pivot at the ball angle and radius, the slow idle turn between spins and the spin to a drawn number
// (WheelSpinMotion does the arithmetic). The fixed tilt squashes the holder of wheel and pivot. It knows
// no controller: the end of a spin goes to `rotationCompleted`, which the scene binds.
#pragma once

#include <functional>
#include <optional>

#include "TakeGame/TakeResultAnimation.h"
#include "platform/ui/RectTransform.h"
#include "Roulette/WheelSpinMotion.h"

class FunRltWheelNew : public TakeResultAnimation {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> wheel, ballPivot, ball;
    platform::Ref<platform::RectTransform> tiltHolder;  // parent of wheel and pivot, squashed by the tilt
    float wheelX = 64;                                  // tilt angles in degrees
    float wheelY = 0;
    WheelSpinDef def;
    bool idleRotate = true;
    std::function<void()> rotationCompleted;  // the controller's WheelRotationCompleted

    void SetWheelPosition(int lastWinningNumber) override;
    void SpinToNumber(int winningNumber) override;
    void StartIdleRotation();
    void StopIdleRotation();

    const WheelSpinMotion& Motion() { return M(); }

protected:
    void Start() override;

private:
    platform::Routine SpinRoutine();
    platform::Routine IdleRotation();
    void Apply();
    // Made from `def` on first use, so a rest asked for before Start already has the scene's settings.
    WheelSpinMotion& M();

    std::optional<WheelSpinMotion> motion_;
    bool rested_ = false;
};
