// One tab of the Triple board: its button, its label and the page it opens; selected it shows its selected
// sprite, otherwise its normal sprite made transparent.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class TplFunTab : public platform::Component {
public:
    platform::Ref<platform::Button> TabButton;
    std::string PosName;
    platform::Ref<platform::Text> PosTxt;
    int TabId = 0;
    platform::Ref<platform::Image> buttonImage;
    platform::SpritePtr normalSprite, selectedSprite;

    void SetSelected(bool selected);
    void setActive();
    void setDeActive();

protected:
    void Start() override;
};
