// The wheel's routines, how its angles reach the scene, and the side ring it drives.
#include "SocketGame/BlueRoulette/BlueRouletteWheel.h"

#include <cmath>
#include <numbers>

#include "Shell/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace {

// Runs the wheel as frame routines over a motion object that holds the angles, which Apply copies
// to the scene after a change. SetWheelPosition rests on a number at once; SpinToNumber starts a
// spin, whose routine raises OnSpinCompleted at the end and then returns to idling if that is on.
// Spin and idle move the same motion, so the old routine is stopped before another starts.
void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}

}  // namespace

WheelSpinMotion& BlueRouletteWheel::M() {
    // Built on first use, so def must be filled in before the first call that needs the motion.
    if (!motion_) motion_.emplace(def);
    return *motion_;
}

void BlueRouletteWheel::Start() {
    if (tiltHolder) {
        constexpr double kRadians = std::numbers::pi / 180;
        // A tilted disc looks narrower by the cosine of its tilt: 60 degrees halves that axis.
        tiltHolder->SetLocalScale({static_cast<float>(std::cos(wheelY * kRadians)),
                                   static_cast<float>(std::cos(wheelX * kRadians))});
    }
    Apply();
    // A number may have been set before Start; the ball then stays visible.
    if (ball && !rested_) ball->GetObject().SetActive(false);
}

void BlueRouletteWheel::Apply() {
    if (wheel) wheel->SetRotation(static_cast<float>(M().WheelAngle()));
    if (ballPivot) ballPivot->SetRotation(static_cast<float>(M().BallAngle()));
    if (ball) ball->SetAnchoredPosition({0, static_cast<float>(M().BallRadius())});
}

void BlueRouletteWheel::SetWheelPosition(int lastWinningNumber) {
    if (!M().Rest(lastWinningNumber)) return;
    rested_ = true;
    Apply();
    if (idleRotate) {
        StopAllRoutines();  // at most one idle turn runs
        StartRoutine(IdleRotation());
    }
    if (ball) ball->GetObject().SetActive(true);
    if (roundWheel) roundWheel->SetWheelPosition(lastWinningNumber);
}

void BlueRouletteWheel::SpinToNumber(int winningNumber) {
    // Asked first, so a refused spin leaves the running routine and the side ring untouched.
    if (!M().BeginSpin(winningNumber)) return;
    if (roundWheel) roundWheel->SpinToNumber(winningNumber);
    PlaySound(&AudioManager::Roulette_PlayCommonWheelSound);
    StopAllRoutines();
    rested_ = true;
    if (ball) ball->GetObject().SetActive(true);
    Apply();
    StartRoutine(SpinRoutine());
}

platform::Routine BlueRouletteWheel::SpinRoutine() {
    auto& clock = GetEngine().Clock();
    bool ended = false;
    while (!ended) {
        co_await platform::NextFrame();
        ended = M().StepSpin(clock.DeltaTime());
        // Also runs on the ending step, so the final angles are on screen before the sound and the
        // event.
        Apply();
    }
    PlaySound(&AudioManager::BrownSpinRlt_PlayWheelEndSound);
    OnSpinCompleted.Raise();
    if (idleRotate) StartRoutine(IdleRotation());
}

platform::Routine BlueRouletteWheel::IdleRotation() {
    auto& clock = GetEngine().Clock();
    while (idleRotate) {
        co_await platform::NextFrame();
        // The flag may have been cleared during the wait; without this check the wheel would turn
        // one more step.
        if (!idleRotate) break;
        M().Idle(clock.DeltaTime());
        Apply();
    }
}

void BlueRouletteWheel::StopIdleRotation() {
    idleRotate = false;
    // This ends a running SpinRoutine too, so that spin raises no OnSpinCompleted.
    StopAllRoutines();
    M().CancelSpin();
}

void BlueRouletteWheel::StartIdleRotation() {
    // Stopping the routines in mid-spin would lose the spin's end event, so the call is ignored
    // until the spin is over.
    if (M().IsSpinning()) return;
    idleRotate = true;
    StopAllRoutines();
    StartRoutine(IdleRotation());
}
