// The chip's look and the session's chip value.
#include "Betting/BetChip.h"

#include "Shell/gameData.h"
#include "platform/core/Object.h"

platform::Button* BetChip::ButtonOf() const {
    return coinButton ? coinButton.Get() : GetObject().GetComponent<platform::Button>();
}

// Only selecting writes the session's chip value. Deselecting leaves the old value in place, so
// between one chip going off and the next coming on `gameData::coinValue` still holds the last
// selected chip's worth.
void BetChip::SetSelected(bool selected) {
    selected_ = selected;
    if (buttonImage) buttonImage->SetSprite(selected ? selectedSprite : normalSprite);
    if (selected) gameData::coinValue = coinValue;
}

void BetChip::setActive() {
    if (platform::Button* button = ButtonOf()) button->SetInteractable(true);
}

void BetChip::setDeActive() {
    if (platform::Button* button = ButtonOf()) button->SetInteractable(false);
}
