// Progress steps on the engine clock and the engine's random generator.
#include "Shell/playfakeLoader.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

// Runs Progress as a routine, which adds a random step, waits briefly and shows the value until it
// reaches 1, then holds the full bar for 0.3 seconds before changing scene.
void playfakeLoader::StartProgress() {
    StartRoutine(Progress());
}

std::string playfakeLoader::PercentText(float p) {
    // For example, 0.125 gives 12.5 and so "12%".
    return std::to_string(static_cast<int>(std::nearbyint(p * 100.0f))) + "%";
}

platform::Routine playfakeLoader::Progress() {
    auto& random = platform::Random::Main();
    if (progressPanel) progressPanel->SetActive(true);
    float p = 0;
    do {
        p += random.Range(0.02f, 0.08f);
        co_await platform::Wait(random.Range(0.02f, 0.09f));
        // Cuts an overshoot such as 1.05 to 1, so the label ends on 100% and the loop stops.
        p = std::clamp(p, 0.0f, 1.0f);
        if (progressBar) progressBar->SetFillAmount(p);
        if (percentageText) percentageText->SetText(PercentText(p));
    } while (p < 1);
    co_await platform::Wait(0.3);
    GetEngine().Scenes().LoadScene("Login");
}
