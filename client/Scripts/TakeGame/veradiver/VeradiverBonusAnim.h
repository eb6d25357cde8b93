// The bonus picture of the ten-number wheel games: an animation while the wheel spins, then the round's
// bonus as one of three pictures (its own for 2 and 4, the first for any other value).
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

class VeradiverBonusAnim : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Object> bonusAnimImg;
    platform::Ref<platform::Component> bonusAnimator;
    std::array<platform::SpritePtr, 3> bonusImgs{};
    platform::Ref<platform::Image> finalBonus;

    void startBonusAnim();
    void stopBonusAnim();
    void showLastBonus(int bonus);

protected:
    void Start() override;

private:
    bool shown_ = false;  // a bonus shown before the scene started stays
};
