// A chip of a betting table, for every family: its value (0 is the eraser chip), its button and the two
// pictures of its selected and normal look. Selecting it makes its value the one the positions take.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class BetChip : public platform::Component {
public:
    int coinValue = 1;
    platform::Ref<platform::Button> coinButton;
    platform::Ref<platform::Image> buttonImage;
    platform::SpritePtr normalSprite;
    platform::SpritePtr selectedSprite;

    virtual void SetSelected(bool selected);
    virtual void setActive();
    virtual void setDeActive();
    bool Selected() const { return selected_; }
    // `coinButton`, or the button on the chip's own object.
    platform::Button* ButtonOf() const;

private:
    bool selected_ = false;
};
