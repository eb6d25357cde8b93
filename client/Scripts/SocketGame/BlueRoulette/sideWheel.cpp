// The ring's rest, spin routine and marker.
#include "SocketGame/BlueRoulette/sideWheel.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

// Turns a ring transform and shows or hides its marker, leaving the angles to one SideWheelMotion
// built from def on first use. SpinToNumber starts a spin, and SpinRoutine then steps it once a
// frame, Apply writing each angle to the transform. Resting or spinning sets rested_, so a Start
// that runs later does not hide the marker again.
SideWheelMotion& sideWheel::M() {
    if (!motion_) motion_.emplace(def);
    return *motion_;
}

void sideWheel::Start() {
    Apply();
    if (!rested_) ShowBall(false);
}

void sideWheel::Apply() {
    if (roundWheel) roundWheel->SetRotation(static_cast<float>(M().Angle()));
}

void sideWheel::ShowBall(bool shown) {
    if (winBall) winBall->SetActive(shown);
}

void sideWheel::SetWheelPosition(int lastWinningNumber) {
    if (!M().Rest(lastWinningNumber)) {
        platform::Log::Error("Invalid roulette number: " + std::to_string(lastWinningNumber));
        return;
    }
    rested_ = true;
    Apply();
    ShowBall(true);
    platform::Log::Info("Round wheel positioned at = " + std::to_string(lastWinningNumber));
}

void sideWheel::SetWinningNumber(int number) {
    if (!M().SetNumber(number)) platform::Log::Error("Invalid roulette number: " + std::to_string(number));
}

void sideWheel::SpinToNumber(int number) {
    if (M().IsSpinning()) return;
    if (!M().BeginSpin(number)) {
        platform::Log::Error("Invalid roulette number: " + std::to_string(number));
        return;
    }
    StopAllRoutines();
    rested_ = true;
    ShowBall(false);
    StartRoutine(SpinRoutine());
}

void sideWheel::StopWheel() {
    // Stopping the routine skips its ending, so the marker is shown here instead.
    StopAllRoutines();
    M().Stop();
    ShowBall(true);
}

platform::Routine sideWheel::SpinRoutine() {
    auto& clock = GetEngine().Clock();
    bool ended = false;
    while (!ended) {
        co_await platform::NextFrame();
        ended = M().Step(clock.DeltaTime());
        // Runs after the ending step too, so the ring is drawn at its final angle.
        Apply();
    }
    ShowBall(true);
    platform::Log::Info("ROUND WHEEL STOPPED ON = " + std::to_string(M().WinningNumber()));
}
