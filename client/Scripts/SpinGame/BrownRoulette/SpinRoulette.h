// The tilted single-zero wheel of the spin roulette: the wheel picture turned to the wheel angle, the
// ball carried round by its pivot at the ball angle and radius, the slow idle turn between spins, and
// the free spin that settles on the server's number (SpinRouletteMotion does the arithmetic). The
// tilt squashes the holder of wheel and pivot as the take roulettes draw theirs. The end of a free spin
// (the reveal, or no result) is raised as an event the game subscribes to.
#pragma once

#include <functional>
#include <optional>

#include "SpinGame/BrownRoulette/SpinRouletteMotion.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"

class BrownRoundRouletteWheel;

class SpinRoulette : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> wheel, ballPivot, ball;
    platform::Ref<platform::RectTransform> tiltHolder;
    float wheelX = 64;
    float wheelY = 0;
    SpinRouletteDef def;
    bool idleRotate = true;
    platform::Ref<BrownRoundRouletteWheel> roundWheel;

    // A free spin has settled on the server's number: the game's reveal.
    platform::Event<> OnSpinCompleted;
    // A free spin ended without a number to settle on.
    platform::Event<> OnNoResult;

    void SetWheelPosition(int n);
    void SpinWithoutNumber();
    void ReceiveServerResult(int winNo);
    void SpinToNumber(int n);
    void StartIdleRotation();
    void StopIdleRotation();

    int winningNumber() const { return M().WinningNumber(); }
    bool isSpinning() const { return M().IsSpinning(); }
    const SpinRouletteMotion& Motion() const { return M(); }

protected:
    void Start() override;

private:
    platform::Routine SpinRoutine();
    platform::Routine IdleRotation();
    void ApplyPositions();
    SpinRouletteMotion& M() const;

    mutable std::optional<SpinRouletteMotion> motion_;
    bool knownSpin_ = false;
};
