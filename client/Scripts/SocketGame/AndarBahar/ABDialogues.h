// The dealer's dialogue: a picture by key that scales in, stays 1.5 s and scales out.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ABDialogues : public platform::Component {
public:
    platform::Ref<platform::Image> message;
    std::vector<platform::SpritePtr> images;
    // Where the scene writes its words over the picture: the text of each entry.
    platform::Ref<platform::Text> label;
    std::vector<std::string> texts;  // houseCard, baharAndar, nomorebet, placebet, betok, topup

    void showMessage(const std::string& msg);
    void removeAfterDelay();
    void hideMessage();
    // The sprite entry of a key; -1 for a key that leaves the sprite as it is.
    static int EntryOf(const std::string& key);

private:
    void SetEntry(size_t entry);

protected:
    void Start() override;
    void OnDestroy() override;
};
