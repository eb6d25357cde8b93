// The dealer's dialogue: a picture by key that scales in, stays 1.5 s and scales out.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class ABDialogues : public platform::Component {
public:
    platform::Ref<platform::Image> message;
    std::vector<platform::SpritePtr> images;  // houseCard, baharAndar, nomorebet, placebet, betok, topup

    void showMessage(const std::string& msg);
    void removeAfterDelay();
    void hideMessage();
    // The sprite entry of a key; -1 for a key that leaves the sprite as it is.
    static int EntryOf(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;
};
