// One cell of the ten-segment wheel games' last-results strip: the number's picture, the number and its
// multiplier ("Nx" only above 1). The scene leaves the picture off and the texts empty until set.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class D2UZirHistoryItem : public platform::Component {
public:
    platform::Ref<platform::Image> historyImage;
    platform::Ref<platform::Text> txtBonus, txtWinNo;

    void setHistory(platform::SpritePtr hisImgSprite, int winNo, int bonus);
    static std::string BonusText(int bonus);

protected:
    void Start() override;

private:
    bool filled_ = false;
};
