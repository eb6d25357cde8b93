// The single-zero wheel on screen, shared by every game that shows one: the wheel picture turned to the
// wheel angle, the ball carried round by its pivot at the ball angle and radius, both squashed by the fixed
// tilt; the slow idle turn between spins and the spin to a drawn number (WheelSpinMotion does the
// arithmetic). `Base` is the component the game's wheel must be (a plain component, or a family's result
// animation); the game says what follows a rest, a spin's start and its end.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "Roulette/WheelSpinMotion.h"
#include "Shell/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

template <class Base>
class TiltedRouletteWheel : public Base {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> wheel, ballPivot, ball;
    platform::Ref<platform::RectTransform> tiltHolder;  // parent of wheel and pivot, squashed by the tilt
    float wheelX = 64;                                  // tilt angles in degrees
    float wheelY = 0;
    WheelSpinDef def;
    bool idleRotate = true;

    void SetWheelPosition(int lastWinningNumber);
    // Ignored while a spin runs or for a number without a pocket.
    void SpinToNumber(int winningNumber);
    void StartIdleRotation();
    void StopIdleRotation();

    const WheelSpinMotion& Motion() { return M(); }

protected:
    void Start() override;
    virtual void Rested(int /*number*/) {}
    virtual void SpinBegun(int /*number*/) {}
    virtual void SpinEnded() = 0;

private:
    platform::Routine SpinRoutine();
    platform::Routine IdleRotation();
    void Apply();
    void ShowBall();
    static void PlaySound(void (AudioManager::*sound)()) {
        if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
    }
    // Made from `def` on first use, so a rest asked for before Start already has the scene's settings.
    WheelSpinMotion& M() {
        if (!motion_) motion_.emplace(def);
        return *motion_;
    }

    std::optional<WheelSpinMotion> motion_;
    bool rested_ = false;
};

template <class Base>
void TiltedRouletteWheel<Base>::Start() {
    if (tiltHolder) {
        constexpr double kRadians = std::numbers::pi / 180;
        tiltHolder->SetLocalScale({static_cast<float>(std::cos(wheelY * kRadians)),
                                   static_cast<float>(std::cos(wheelX * kRadians))});
    }
    Apply();
    // The ball shows once the wheel knows where it rests.
    if (ball && !rested_) ball->GetObject().SetActive(false);
}

template <class Base>
void TiltedRouletteWheel<Base>::Apply() {
    if (wheel) wheel->SetRotation(static_cast<float>(M().WheelAngle()));
    if (ballPivot) ballPivot->SetRotation(static_cast<float>(M().BallAngle()));
    if (ball) ball->SetAnchoredPosition({0, static_cast<float>(M().BallRadius())});
}

template <class Base>
void TiltedRouletteWheel<Base>::ShowBall() {
    rested_ = true;
    if (ball) ball->GetObject().SetActive(true);
}

template <class Base>
void TiltedRouletteWheel<Base>::SetWheelPosition(int lastWinningNumber) {
    if (!M().Rest(lastWinningNumber)) return;
    Apply();
    if (idleRotate) {
        this->StopAllRoutines();  // at most one idle turn runs
        this->StartRoutine(IdleRotation());
    }
    ShowBall();
    Rested(lastWinningNumber);
}

template <class Base>
void TiltedRouletteWheel<Base>::SpinToNumber(int winningNumber) {
    if (!M().BeginSpin(winningNumber)) return;
    SpinBegun(winningNumber);
    PlaySound(&AudioManager::Roulette_PlayCommonWheelSound);
    this->StopAllRoutines();
    ShowBall();
    Apply();
    this->StartRoutine(SpinRoutine());
}

template <class Base>
platform::Routine TiltedRouletteWheel<Base>::SpinRoutine() {
    auto& clock = this->GetEngine().Clock();
    bool ended = false;
    while (!ended) {
        co_await platform::NextFrame();
        ended = M().StepSpin(clock.DeltaTime());
        Apply();
    }
    PlaySound(&AudioManager::BrownSpinRlt_PlayWheelEndSound);
    SpinEnded();
    if (idleRotate) this->StartRoutine(IdleRotation());
}

template <class Base>
platform::Routine TiltedRouletteWheel<Base>::IdleRotation() {
    auto& clock = this->GetEngine().Clock();
    while (idleRotate) {
        co_await platform::NextFrame();
        if (!idleRotate) break;
        M().Idle(clock.DeltaTime());
        Apply();
    }
}

template <class Base>
void TiltedRouletteWheel<Base>::StopIdleRotation() {
    idleRotate = false;
    this->StopAllRoutines();
    M().CancelSpin();
}

template <class Base>
void TiltedRouletteWheel<Base>::StartIdleRotation() {
    if (M().IsSpinning()) return;
    idleRotate = true;
    this->StopAllRoutines();
    this->StartRoutine(IdleRotation());
}
