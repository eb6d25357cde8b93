// The wheel's routines and how its angles reach the scene.
#include "TakeGame/zeduruzedarEu/FunRltWheelNew.h"

#include <cmath>
#include <numbers>

#include "Shell/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace {

// Drives the wheel and ball from one motion object, made from def on first use. Each routine steps
// that motion once a frame, and Apply copies its angles and ball radius to the scene. A spin ends
// with the end sound, then rotationCompleted, then the idle turn if idleRotate is set.
// SetWheelPosition, SpinToNumber and StartIdleRotation stop the running routines before starting
// one, because two at once would advance the same motion twice a frame.
void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}

}  // namespace

WheelSpinMotion& FunRltWheelNew::M() {
    if (!motion_) motion_.emplace(def);
    return *motion_;
}

void FunRltWheelNew::Start() {
    if (tiltHolder) {
        constexpr double kRadians = std::numbers::pi / 180;
        // A tilted disc looks squashed by the cosine of its tilt, so 60 degrees would halve it;
        // wheelY narrows the width and wheelX the height.
        tiltHolder->SetLocalScale({static_cast<float>(std::cos(wheelY * kRadians)),
                                   static_cast<float>(std::cos(wheelX * kRadians))});
    }
    Apply();
    // A number rested before Start ran keeps its ball in view.
    if (ball && !rested_) ball->GetObject().SetActive(false);
}

void FunRltWheelNew::Apply() {
    if (wheel) wheel->SetRotation(static_cast<float>(M().WheelAngle()));
    if (ballPivot) ballPivot->SetRotation(static_cast<float>(M().BallAngle()));
    if (ball) ball->SetAnchoredPosition({0, static_cast<float>(M().BallRadius())});
}

void FunRltWheelNew::SetWheelPosition(int lastWinningNumber) {
    if (!M().Rest(lastWinningNumber)) return;
    rested_ = true;
    Apply();
    if (idleRotate) {
        StopAllRoutines();  // at most one idle turn runs
        StartRoutine(IdleRotation());
    }
    if (ball) ball->GetObject().SetActive(true);
}

void FunRltWheelNew::SpinToNumber(int winningNumber) {
    if (!M().BeginSpin(winningNumber)) return;
    PlaySound(&AudioManager::Roulette_PlayCommonWheelSound);
    StopAllRoutines();
    // SpinRoutine first applies the motion a frame later, so the spin's opening state is drawn
    // here.
    Apply();
    StartRoutine(SpinRoutine());
}

platform::Routine FunRltWheelNew::SpinRoutine() {
    auto& clock = GetEngine().Clock();
    bool ended = false;
    while (!ended) {
        co_await platform::NextFrame();
        ended = M().StepSpin(clock.DeltaTime());
        Apply();
    }
    PlaySound(&AudioManager::BrownSpinRlt_PlayWheelEndSound);
    if (rotationCompleted) rotationCompleted();
    if (idleRotate) StartRoutine(IdleRotation());
}

platform::Routine FunRltWheelNew::IdleRotation() {
    auto& clock = GetEngine().Clock();
    while (idleRotate) {
        co_await platform::NextFrame();
        // idleRotate may have been cleared during the wait.
        if (!idleRotate) break;
        M().Idle(clock.DeltaTime());
        Apply();
    }
}

void FunRltWheelNew::StopIdleRotation() {
    idleRotate = false;
    StopAllRoutines();
    // Stopping the routine alone would leave the motion in its spin, and StartIdleRotation refuses
    // to run while IsSpinning holds.
    M().CancelSpin();
}

void FunRltWheelNew::StartIdleRotation() {
    if (M().IsSpinning()) return;
    idleRotate = true;
    StopAllRoutines();
    StartRoutine(IdleRotation());
}
