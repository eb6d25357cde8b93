// The chip's glow and the session's chip value.
#include "Roulette/RouletteCoin.h"

#include "Shell/gameData.h"
#include "platform/core/Log.h"

// Shows the glow and, on selection only, publishes the value in the shared gameData::coinValue;
// deselecting leaves that value as it was, and the two button setters touch neither.
void RouletteCoin::SetSelected(bool selected) {
    if (glowImage) glowImage->SetActive(selected);
    if (!selected) return;
    gameData::coinValue = coinValue;
    platform::Log::Info("Selected Coin: " + std::to_string(coinValue));
}

void RouletteCoin::setActive() {
    if (coinButton) coinButton->SetInteractable(true);
}

void RouletteCoin::setDeActive() {
    if (coinButton) coinButton->SetInteractable(false);
}
