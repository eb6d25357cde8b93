// The chip's glow.
#include "TakeGame/RoruzoZad/TplFunCoin.h"

#include "platform/core/Object.h"

// Start hides the glow only on an unselected chip, so a selection made before Start keeps its
// glow.
void TplFunCoin::Start() {
    if (glowImage && !Selected()) glowImage->SetActive(false);
}

void TplFunCoin::SetSelected(bool selected) {
    TakeCoinButton::SetSelected(selected);
    if (glowImage) glowImage->SetActive(selected);
}
