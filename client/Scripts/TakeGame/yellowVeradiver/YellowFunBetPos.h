// One number position of the yellow game: the stake over an empty or staked picture, and the highlight
// hidden again when the positions are reset.
#pragma once

#include "TakeGame/veradiver/VeradiverBetPos.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

class YellowFunBetPos : public VeradiverBetPos {
public:
    platform::Ref<platform::Image> ButtonImage;
    platform::SpritePtr normalSprite, bettedSprite;

    void resetValues() override;

protected:
    void ShowStake() override;
};
