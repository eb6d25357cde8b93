// The selected chip's size and log line.
#include "TakeGame/yellowVeradiver/YellowFunCoinButton.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

// Adds a log line and a size change to the base selection. The scale is set outright, not
// multiplied, so selecting twice still gives 1.3 and deselecting returns to 1.
void YellowFunCoinButton::SetSelected(bool selected) {
    TakeCoinButton::SetSelected(selected);
    if (selected) platform::Log::Info("Selected Coin: " + std::to_string(coinValue));
    const float scale = selected ? kSelectedScale : 1.0f;
    if (platform::Button* button = ButtonOf())
        platform::RectOf(button->GetObject()).SetLocalScale({scale, scale});
}
