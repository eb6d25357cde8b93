// The popup over the table: a picture by key; most keys hide themselves after 1.5 s, "wait" stays (a hide
// an earlier key scheduled still runs), an unknown key only shows the popup as it is.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ABPopupMessage : public platform::Component {
public:
    platform::Ref<platform::Image> message;
    std::vector<platform::SpritePtr> images;
    // Where the scene writes its words over the picture: the text of each entry.
    platform::Ref<platform::Text> label;
    std::vector<std::string> texts;  // lastcall, letsplayAB, nomorebet, wait, topup

    void showMessage(const std::string& msg);
    void removeAfterDelay() { hideMessage(); }
    void hideMessage();

private:
    void SetEntry(size_t entry);

protected:
    void Start() override;
};
