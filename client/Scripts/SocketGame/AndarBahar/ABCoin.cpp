// Selecting a chip makes its value the one the positions take.
#include "SocketGame/AndarBahar/ABCoin.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

void ABCoin::Start() {
    if (glowImage) glowImage->SetActive(false);
}

void ABCoin::SetSelected(bool selected) {
    BetChip::SetSelected(selected);
    if (glowImage) glowImage->SetActive(selected);
}
