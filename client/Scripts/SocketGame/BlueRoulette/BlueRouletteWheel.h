// The Blue and Green roulette's wheel: the wheel picture turned to the wheel angle, the ball carried by
// its pivot at the ball angle and radius, both squashed by the fixed tilt; the slow idle turn between
// spins and the 8 s spin to the server's number (WheelSpinMotion does the arithmetic). It drives the side
// ring to the same number and raises the end of a spin as an event the controller subscribes to.
#pragma once

#include <optional>

#include "Roulette/WheelSpinMotion.h"
#include "SocketGame/BlueRoulette/sideWheel.h"
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"

class BlueRouletteWheel : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> wheel, ballPivot, ball;
    platform::Ref<platform::RectTransform> tiltHolder;  // parent of wheel and pivot, squashed by the tilt
    float wheelX = 64;                                  // tilt angles in degrees
    float wheelY = 0;
    WheelSpinDef def;
    bool idleRotate = true;
    platform::Ref<sideWheel> roundWheel;

    // A spin to the server's number has ended.
    platform::Event<> OnSpinCompleted;

    void SetWheelPosition(int lastWinningNumber);
    void SpinToNumber(int winningNumber);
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
