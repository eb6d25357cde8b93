// Selecting a chip makes its value the one the positions take.
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "SocketGame/AndarBahar/ABCoin.h"

void ABCoin::Awake() {
    if (glowImage) glowImage->SetActive(false);
}

void ABCoin::SetSelected(bool selected) {
    TakeCoinButton::SetSelected(selected);
    if (glowImage) glowImage->SetActive(selected);
}
