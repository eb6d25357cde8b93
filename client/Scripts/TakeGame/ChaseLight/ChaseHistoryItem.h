// One history cell of a chase-light game: the drawn position's picture, its bonus as "3x" from the
// game's smallest labelled bonus up, and, where the game has the label, the position's number counted
// from 1. Empty until its first entry; an entry without a result leaves it as it is.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ChaseHistoryItem : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Image> historyImage;
    platform::Ref<platform::Text> txtBonus;
    platform::Ref<platform::Text> txtPos;  // games that label the position
    int labelledBonusFrom = 2;             // the smallest bonus shown as a label

    void setHistory(int number, const platform::SpritePtr& picture, int bonus);

protected:
    void Awake() override;
};
