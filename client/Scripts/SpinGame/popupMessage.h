// The roulette games' picture message: a key picks one of six pictures; most keys hide themselves 1.5 s
// after their last call ("wait" stays until hidden, and an unknown key shows what was there and leaves
// a pending hide alone).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class popupMessage : public platform::Component {
public:
    static constexpr double kShownFor = 1.5;

    platform::Ref<platform::Object> message;  // with an Image
    std::vector<platform::SpritePtr> images;  // placebet, betok, lastcall, nomorebet, wait, minimum10
    // Pictures made in code carry their words as a text over them, one per picture.
    platform::Ref<platform::Text> caption;
    std::vector<std::string> captions;

    void showMessage(std::string_view key);
    void hideMessage();
    void removeAfterDelay() { hideMessage(); }

protected:
    void Start() override;
};
