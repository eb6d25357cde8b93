// The wheel's spin routine: its first step runs at once, one step a frame after it.
#include "TakeGame/veradiver/TenNumberWheelSpinner.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace {

// Turns the wheel to a number, either at once or by a routine that steps a TenNumberSpinRun each
// frame. `isSpinning` is held from the request to the last step, and further spin requests are
// dropped meanwhile.
void PlaySound(TenNumberWheelSpinner::Sound sound) {
    if (AudioManager* audio = AudioManager::Instance(); audio && sound) (audio->*sound)();
}

}  // namespace

void TenNumberWheelSpinner::SetWheelPosition(int n) {
    if (!TenNumberWheel::IsNumber(n)) return;
    platform::RectOf(GetObject()).SetRotation(numberAngles[n]);
}

void TenNumberWheelSpinner::SpinToNumber(int n) {
    if (isSpinning || !TenNumberWheel::IsNumber(n)) return;
    isSpinning = true;
    PlaySound(rotationSound);
    if (spinStarted) spinStarted();
    // The spin starts from the angle now shown, so the wheel doesn't jump. From 0 to number 3 with
    // default settings the path ends at 252 + 8 x 360 = 3132, and -3132 rests at 108.
    const float z = platform::RectOf(GetObject()).Rotation();
    StartRoutine(SpinRoutine(
        TenNumberSpinRun(TenNumberWheel::PathTo(n, z, numberAngles, extraSpins), spinDuration), n));
}

platform::Routine TenNumberWheelSpinner::SpinRoutine(TenNumberSpinRun run, int n) {
    auto& clock = GetEngine().Clock();
    for (;;) {
        const TenNumberSpinRun::Frame frame = run.Step(static_cast<float>(clock.DeltaTime()));
        platform::RectOf(GetObject()).SetRotation(frame.z);
        if (frame.stopped) break;
        co_await platform::NextFrame();
    }
    // Cleared before `rotationCompleted` is called, so that callback can already request another
    // spin.
    isSpinning = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSFX();
    PlaySound(endSound);
    if (rotationCompleted) rotationCompleted();
    platform::Log::Info("Stopped on : " + std::to_string(n));
}
