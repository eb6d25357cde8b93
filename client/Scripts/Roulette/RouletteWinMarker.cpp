// The marker's blink and its end.
#include "Roulette/RouletteWinMarker.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

// Restarts the blink from time zero on each enabling; once the summed frame times reach
// highlightTime the object deactivates itself, ready to be activated again.
void RouletteWinMarker::OnEnable() {
    StopAllRoutines();
    StartRoutine(Blink());
}

platform::Routine RouletteWinMarker::Blink() {
    auto& clock = GetEngine().Clock();
    double t = 0;
    while (t < highlightTime) {
        co_await platform::NextFrame();
        t += clock.DeltaTime();
        // Alpha swings between 1.0 and 0.1, one full cycle per blinkPeriod.
        if (image) image->SetAlpha(static_cast<float>(0.55 + 0.45 * std::cos(t / blinkPeriod * 6.2831853)));
    }
    StopHighlightAnim();
}

void RouletteWinMarker::StopHighlightAnim() {
    GetObject().SetActive(false);
}
