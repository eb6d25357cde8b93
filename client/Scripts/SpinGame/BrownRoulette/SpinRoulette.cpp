// The wheel's routines and how its angles reach the scene.
#include "SpinGame/BrownRoulette/SpinRoulette.h"

#include <cmath>
#include <numbers>

#include "Shell/AudioManager.h"
#include "SpinGame/BrownRoulette/BrownRoundRouletteWheel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Runs the wheel's motion frame by frame and puts its angles on the wheel, the ball's pivot and
// the ball. Spinning and idling replace each other: starting either stops the running routines,
// and a spin that comes to rest goes over to the idle turn if `idleRotate` is on. A free spin
// needs ReceiveServerResult() before its time is up. It ends in OnSpinCompleted or OnNoResult, or
// in neither when the number is not on the wheel.
void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}

// Angles grow by thousands of degrees a spin; the picture only needs them within one turn.
float OneTurn(double degrees) {
    return static_cast<float>(std::fmod(degrees, 360.0));
}

}  // namespace

SpinRouletteMotion& SpinRoulette::M() const {
    // Built on first use, because the game's Start may position the wheel before the wheel's own
    // Start. `def` is read at that moment, and later changes to it do not reach the motion.
    if (!motion_) motion_.emplace(def);
    return *motion_;
}

void SpinRoulette::Start() {
    if (tiltHolder) {
        constexpr double kRadians = std::numbers::pi / 180;
        // The default tilt of 64 and 0 keeps the full width and squashes the height to cos 64°,
        // about 0.44.
        tiltHolder->SetLocalScale({static_cast<float>(std::cos(wheelY * kRadians)),
                                   static_cast<float>(std::cos(wheelX * kRadians))});
    }
    ApplyPositions();
    if (idleRotate) StartIdleRotation();
}

void SpinRoulette::ApplyPositions() {
    if (wheel) wheel->SetRotation(OneTurn(M().WheelAngle()));
    if (ballPivot) ballPivot->SetRotation(OneTurn(M().BallAngle()));
    if (ball) ball->SetAnchoredPosition({0, static_cast<float>(M().BallRadius())});
}

void SpinRoulette::SetWheelPosition(int n) {
    // A refused number leaves the flat ring alone as well, so the two do not drift apart.
    if (!M().Rest(n)) return;
    ApplyPositions();
    if (roundWheel) roundWheel->SetWheelPosition(n);
}

void SpinRoulette::SpinWithoutNumber() {
    // A refused spin returns before StopAllRoutines(), so a second call leaves the running spin's
    // routine alive.
    if (!M().SpinWithoutNumber()) return;
    knownSpin_ = false;
    if (roundWheel) roundWheel->SpinWithoutNumber();
    PlaySound(&AudioManager::Roulette_PlayCommonWheelSound);
    StopAllRoutines();
    ApplyPositions();
    StartRoutine(SpinRoutine());
}

void SpinRoulette::ReceiveServerResult(int winNo) {
    M().ReceiveServerResult(winNo);
    platform::Log::Info("Winning Number Selected = " + std::to_string(winNo));
}

void SpinRoulette::SpinToNumber(int n) {
    if (!M().SpinToNumber(n)) return;
    knownSpin_ = true;
    StopAllRoutines();
    ApplyPositions();
    StartRoutine(SpinRoutine());
}

platform::Routine SpinRoulette::SpinRoutine() {
    auto& clock = GetEngine().Clock();
    SpinStep step = SpinStep::Running;
    // The last positions are applied before the loop ends, so the picture is up to date when an
    // event is raised.
    while (step == SpinStep::Running) {
        co_await platform::NextFrame();
        step = M().Step(clock.DeltaTime());
        ApplyPositions();
    }
    if (step == SpinStep::NoResult) {
        platform::Log::Info("No result");
        OnNoResult.Raise();
        co_return;
    }
    if (step != SpinStep::Rested) co_return;  // a number off the wheel: no reveal
    // A spin to a known number ends quietly; the free spin's settle is the game's reveal.
    if (!knownSpin_) {
        PlaySound(&AudioManager::BrownSpinRlt_PlayWheelEndSound);
        OnSpinCompleted.Raise();
    }
    if (idleRotate) StartRoutine(IdleRotation());
}

platform::Routine SpinRoulette::IdleRotation() {
    auto& clock = GetEngine().Clock();
    while (idleRotate) {
        co_await platform::NextFrame();
        // The flag can be cleared while the routine waits for its frame; this second test spares
        // the wheel one more move.
        if (!idleRotate) break;
        M().Idle(clock.DeltaTime());
        ApplyPositions();
    }
}

void SpinRoulette::StartIdleRotation() {
    // During a spin the call changes nothing, not even the flag; the StopAllRoutines() below would
    // cut the spin off.
    if (M().IsSpinning()) return;
    idleRotate = true;
    StopAllRoutines();
    StartRoutine(IdleRotation());
}

void SpinRoulette::StopIdleRotation() {
    idleRotate = false;
    StopAllRoutines();
}
