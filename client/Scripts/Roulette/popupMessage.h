// The picture message of the spin games: a key picks one of six pictures (the roulettes' table here, a
// game's own in a derived message); most keys hide themselves 1.5 s
// after their last call ("wait" stays until hidden, and an unknown key shows what was there and leaves
// a pending hide alone).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class popupMessage : public platform::Component {
public:
    // A key, the picture it shows and whether it hides itself.
    struct Key {
        std::string_view key;
        size_t image;
        bool hides;
    };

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
    // The keys this message knows; the roulettes' by default.
    virtual std::span<const Key> Keys() const;
};
