// The chip's glow and its animation.
#include "TakeGame/ChaseLight/ChaseCoinButton.h"

#include <string>

#include "platform/core/Log.h"

// Adds a glow to the base chip button. Each override runs the base behaviour first; selection
// switches the glow picture, while setActive and setDeActive switch only its animator, so the two
// states stay independent.
void ChaseCoinButton::SetSelected(bool selected) {
    TakeCoinButton::SetSelected(selected);
    if (glowImage) glowImage->SetActive(selected);
    if (selected) platform::Log::Info("Selected Coin: " + std::to_string(coinValue));
}

void ChaseCoinButton::setActive() {
    TakeCoinButton::setActive();
    if (glowAnimator) glowAnimator->SetEnabled(true);
}

void ChaseCoinButton::setDeActive() {
    TakeCoinButton::setDeActive();
    if (glowAnimator) glowAnimator->SetEnabled(false);
}
