// The digit wheel's spin, rest and pre-end step on the scene.
#include "DigitWheel/TplFunWheelController.h"

#include <algorithm>

#include "Shell/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

// Turns one ring to a chosen segment and reports the stop. SpinTo takes the end angle from the
// arithmetic, then a tween drives currentRotation and the ring together until its completion frees
// the wheel and raises OnSpinFinished. A separate timer runs the pre-end step. Each spin starts
// from currentRotation, so whatever places the ring by hand must update it too.
DigitWheelAngles TplFunWheelController::Angles() const {
    return {.segments = totalSegments,
            .offset = wheelOffset,
            .direction = direction,
            .extraSpins = minExtraSpins};
}

void TplFunWheelController::SetAngle(float degrees) {
    if (wheel) wheel->SetRotation(degrees);
}

void TplFunWheelController::SpinTo(int winIndex) {
    if (spinning_) return;
    const DigitWheelAngles angles = Angles();
    if (!angles.IsIndex(winIndex)) {
        platform::Log::Error(angles.InvalidIndexLine(winIndex));
        return;
    }
    // Set only once the index has passed, so a refused spin leaves the last result as it was and
    // the wheel free.
    spinning_ = true;
    lastResult_ = winIndex;
    spinTween.Kill();
    const DigitWheelTurn turn = angles.TurnTo(winIndex, currentRotation);
    platform::Log::Info(DigitWheelAngles::SpinLine(winIndex, currentRotation, turn));
    spinTween = platform::Tweens::To([this] { return currentRotation; },
                                     [this](float value) {
                                         currentRotation = value;
                                         SetAngle(value);
                                     },
                                     turn.end, spinDuration, *this)
                    .From(currentRotation)
                    .SetEase(platform::Ease::OutCubic)
                    .OnComplete([this, end = turn.end, winIndex] {
                        currentRotation = end;
                        SetAngle(end);
                        // Cleared before the event, so a handler that calls SpinTo is not turned
                        // away.
                        spinning_ = false;
                        OnSpinFinished.Raise(winIndex);
                    });
    // Timed on real time so a slowed game still hears the end as the ring stops; it is not cancelled by a
    // later kill of the spin, only by the wheel's own end.
    platform::Tweens::DelayedCall(
        std::max(0.0, static_cast<double>(spinDuration) - kPreEndLead), [this] { PreEnd(); }, *this)
        .SetRealTime();
}

// Runs 7.7 s after the start with the default 8.1 s spin, and with no delay when the spin is
// shorter than the lead.
void TplFunWheelController::PreEnd() {
    if (!wheel || wheel->GetObject().Name() != preEndRingName) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->TplFun_PlayWheelEndSound();
    OnPreEnd.Raise();
}

void TplFunWheelController::setWheelPosition(int winNumber) {
    const float rest = Angles().RestAngle(winNumber);
    SetAngle(rest);
    // Segment 9 of 12 rests at 270, which is kept as -90. Without a ring the computed rest angle
    // is folded the same way.
    currentRotation = DigitWheelAngles::ReadBack(wheel ? wheel->Rotation() : rest);
}

// Frees the wheel for a new spin from the angle it has reached; lastResult_ still names the
// segment of the spin that was cut short.
void TplFunWheelController::StopWheel() {
    spinTween.Kill();
    spinning_ = false;
}

void TplFunWheelController::OnDestroy() {
    spinTween.Kill();
}
