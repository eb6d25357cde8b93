// The ring's routine.
#include "SpinGame/BrownRoulette/BrownRoundRouletteWheel.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

// Puts the ring's motion on screen: each frame the routine advances RoundWheelMotion, turns the
// picture to its angle and reacts to the step returned. When the spin's time is up it asks
// `mainNumber` and settles on the answer. The marker ball is hidden from the start of a spin until
// the ring rests, is stopped or cannot settle. Start() builds the motion from `def`, so `def` must
// be set before it runs.
void BrownRoundRouletteWheel::Start() {
    motion_ = RoundWheelMotion(def);
    ApplyWheel(motion_.Angle());
    ShowBall(true);
}

void BrownRoundRouletteWheel::ApplyWheel(double angle) {
    if (roundWheel) roundWheel->SetRotation(static_cast<float>(std::fmod(angle, 360.0)));
}

void BrownRoundRouletteWheel::ShowBall(bool shown) {
    if (winBall) winBall->SetActive(shown);
}

void BrownRoundRouletteWheel::SetWheelPosition(int n) {
    if (!motion_.Rest(n)) return;
    ApplyWheel(motion_.Angle());
    ShowBall(true);
}

void BrownRoundRouletteWheel::SpinWithoutNumber() {
    if (!motion_.BeginSpin()) return;
    StopAllRoutines();
    ShowBall(false);
    StartRoutine(Spin());
}

void BrownRoundRouletteWheel::UpdateWinningNumber() {
    std::optional<int> main = mainNumber ? mainNumber() : std::nullopt;
    const int number = main ? *main : platform::Random::Main().Range(0, 37);
    platform::Log::Info("ROUND WHEEL RESULT = " + std::to_string(number));
    // A number not on the ring leaves the motion idle and no Rested step follows, so the ball is
    // shown here.
    if (!motion_.SettleOn(number)) ShowBall(true);
}

platform::Routine BrownRoundRouletteWheel::Spin() {
    auto& clock = GetEngine().Clock();
    while (true) {
        co_await platform::NextFrame();
        const RingStep step = motion_.Step(clock.DeltaTime());
        ApplyWheel(motion_.Angle());
        if (step == RingStep::SpinOver) UpdateWinningNumber();
        if (step == RingStep::Rested) ShowBall(true);
        if (!motion_.IsSpinning()) co_return;
    }
}

void BrownRoundRouletteWheel::StopWheel() {
    StopAllRoutines();
    motion_.Stop();
    ShowBall(true);
}
