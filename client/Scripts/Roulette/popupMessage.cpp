// The keys, their pictures and their hiding.
#include "Roulette/popupMessage.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/ui/Image.h"

namespace {

using Key = popupMessage::Key;

// Ties each key to a picture index and to whether it hides itself. showMessage searches the table
// that Keys() returns, which a derived class can replace, and uses the one index for both picture
// and caption, so those two lists must keep the same order.
constexpr std::array<Key, 6> kKeys{{{"placebet", 0, true},
                                    {"betok", 1, true},
                                    {"lastcall", 2, true},
                                    {"nomorebet", 3, true},
                                    {"wait", 4, false},
                                    {"minimum10", 5, true}}};

}  // namespace

void popupMessage::Start() {
    if (message) message->SetActive(false);
}

std::span<const Key> popupMessage::Keys() const {
    return kKeys;
}

void popupMessage::showMessage(std::string_view key) {
    if (message) message->SetActive(true);
    for (const Key& k : Keys()) {
        if (k.key != key) continue;
        auto* image = message ? message->GetComponent<platform::Image>() : nullptr;
        // An index beyond the list leaves the earlier picture in place.
        if (image && k.image < images.size()) image->SetSprite(images[k.image]);
        if (caption && k.image < captions.size()) caption->SetText(captions[k.image]);
        if (k.hides) {
            // Without this, a message shown 1 s after another could be hidden by the earlier call
            // after only 0.5 s.
            CancelInvoke("removeAfterDelay");
            Invoke("removeAfterDelay", kShownFor, [this] { removeAfterDelay(); });
        }
        return;
    }
}

void popupMessage::hideMessage() {
    if (message) message->SetActive(false);
}
