// The marker's pulse and its end.
#include "TakeGame/zeduruzedarEu/zeduruzedarEuWinMarker.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

// Starts the pulse afresh on each enabling, so a marker shown again gets its full highlightTime.
void zeduruzedarEuWinMarker::OnEnable() {
    StopAllRoutines();
    StartRoutine(HighlightAnim());
}

platform::Routine zeduruzedarEuWinMarker::HighlightAnim() {
    auto& clock = GetEngine().Clock();
    double t = 0;
    while (t < highlightTime) {
        co_await platform::NextFrame();
        t += clock.DeltaTime();
        // The wave starts at 1 and alpha swings between 1 and 0.35: with a period of 0.5, t = 0.25
        // gives a cosine of -1, wave 0 and alpha 0.35.
        const double wave = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * t / pulsePeriod);
        if (image) image->SetAlpha(static_cast<float>(0.35 + 0.65 * wave));
    }
    if (image) image->SetAlpha(1);
    StopHighlightAnim();
}

void zeduruzedarEuWinMarker::StopHighlightAnim() {
    GetObject().SetActive(false);
}
