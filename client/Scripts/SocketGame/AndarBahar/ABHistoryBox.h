// A last-results cell: the house card's face and the mark of the side that won.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ABHistoryBox : public platform::Component {
public:
    platform::Ref<platform::Image> historyImage, sideImage;
    platform::Ref<platform::Text> label;  // the card's rank and suit over its face, where the scene has one

    void setHistory(platform::SpritePtr card, platform::SpritePtr side, int cardId);

protected:
    void Start() override;
};
