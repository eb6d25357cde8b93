// A card on the Andar Bahar table: its image takes the sprite of its card id; a label, where the scene
// gives one, writes the rank and suit over it.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ABCard : public platform::Component {
public:
    platform::Ref<platform::Image> Card;
    std::vector<platform::SpritePtr> cards;  // by card id; 1..52 are used
    platform::Ref<platform::Text> label;
    int cardId = 1;

    void setCard(int cardNo);
    // "Q♥": what the label shows for a card.
    static std::string LabelOf(int cardNo);
};
