// The glow of the selected chip.
#include "TakeGame/zeduruzedarEu/zeduruzedarEuCoinButton.h"

#include "platform/core/Log.h"

// Runs the base selection first, then matches the glow to it; only selecting, not deselecting,
// writes the log line.
void zeduruzedarEuCoinButton::SetSelected(bool selected) {
    TakeCoinButton::SetSelected(selected);
    if (glowImage) glowImage->SetActive(selected);
    if (selected) platform::Log::Info("Selected Coin: " + std::to_string(coinValue));
}
