// The chip's look and the session's chip value.
#include "TakeGame/TakeCoinButton.h"

#include "Shell/gameData.h"
#include "platform/core/Object.h"

// Handles a chip's button and look, and makes its value the session's chip value when it is
// selected. The button is the assigned one or else one on the chip's own object.
platform::Button* TakeCoinButton::ButtonOf() const {
    return coinButton ? coinButton.Get() : GetObject().GetComponent<platform::Button>();
}

void TakeCoinButton::SetSelected(bool selected) {
    selected_ = selected;
    if (buttonImage) buttonImage->SetSprite(selected ? selectedSprite : normalSprite);
    // Deselecting writes nothing, so it cannot wipe another chip's value.
    if (selected) gameData::coinValue = coinValue;
}

void TakeCoinButton::setActive() {
    if (platform::Button* button = ButtonOf()) button->SetInteractable(true);
}

void TakeCoinButton::setDeActive() {
    if (platform::Button* button = ButtonOf()) button->SetInteractable(false);
}
