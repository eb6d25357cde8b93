// The green game's number board: the drawn number's picture, shown at the scene's start, after each draw
// and after a claim, hidden from the start of each spin until the draw's end.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

class winNumberboxController : public platform::Component {
public:
    platform::Ref<platform::Image> board;
    std::vector<platform::SpritePtr> sprites;  // one per number 0 to 9

    void showCurrentWinSymbol(int number);
    void hideWinNumberBoard();

protected:
    void Start() override;

private:
    bool set_ = false;  // a number shown before the scene started stays
};
