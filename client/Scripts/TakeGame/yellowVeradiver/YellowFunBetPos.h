// One number position of the yellow game: its number label, the stake over an empty or staked picture,
// and the highlight shown when the number wins, hidden again when the positions are reset.
#pragma once

#include <optional>
#include <string_view>

#include "TakeGame/TakeBetPos.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

class YellowFunBetPos : public TakeBetPos {
public:
    platform::Ref<platform::Text> posTxt;
    platform::Ref<platform::Object> highlight;
    platform::Ref<platform::Image> ButtonImage;
    platform::SpritePtr normalSprite, bettedSprite;

    void resetValues() override;
    void showHighLight();
    // The number in an object name "Bet" followed by it.
    static std::optional<int> IndexOfName(std::string_view name);

protected:
    void Start() override;
    void ShowStake() override;
};
