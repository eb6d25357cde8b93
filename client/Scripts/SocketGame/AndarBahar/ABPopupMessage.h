// The popup over the table: a picture by key; most keys hide themselves after 1.5 s, "wait" stays (a hide
// an earlier key scheduled still runs), an unknown key only shows the popup as it is.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class ABPopupMessage : public platform::Component {
public:
    platform::Ref<platform::Image> message;
    std::vector<platform::SpritePtr> images;  // lastcall, letsplayAB, nomorebet, wait, topup

    void showMessage(const std::string& msg);
    void removeAfterDelay() { hideMessage(); }
    void hideMessage();

protected:
    void Awake() override;
};
