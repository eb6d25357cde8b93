// Keys that hide themselves, and the one that stays.
#include "SocketGame/AndarBahar/ABPopupMessage.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <optional>

namespace {

// The index of "wait" in images and texts; it stands apart from the table below because that key
// starts no timer.
constexpr size_t kWait = 3;

// Gives the index in images and texts of a key that hides itself. None covers both "wait" and
// unknown keys, which showMessage then tells apart.
std::optional<size_t> SelfHidingEntry(const std::string& key) {
    static constexpr std::array<std::pair<std::string_view, size_t>, 4> kKeys{
        {{"lastcall", 0}, {"letsplayAB", 1}, {"nomorebet", 2}, {"topup", 4}}};
    for (const auto& [name, entry] : kKeys)
        if (name == key) return entry;
    return std::nullopt;
}

}  // namespace

void ABPopupMessage::Start() {
    if (message) message->GetObject().SetActive(false);
}

void ABPopupMessage::showMessage(const std::string& msg) {
    if (!message) return;
    message->GetObject().SetActive(true);
    if (std::optional<size_t> entry = SelfHidingEntry(msg)) {
        SetEntry(*entry);
        // Restarting the timer gives the new message its full 1.5 s even when the one before was
        // about to close.
        CancelInvoke("removeAfterDelay");
        Invoke("removeAfterDelay", 1.5, [this] { removeAfterDelay(); });
    } else if (msg == "wait") {
        SetEntry(kWait);
    }
}

void ABPopupMessage::hideMessage() {
    if (message) message->GetObject().SetActive(false);
}

// Expects message to be set, as showMessage has checked. An index past the end of either list
// leaves that part as it was.
void ABPopupMessage::SetEntry(size_t entry) {
    if (entry < images.size()) message->SetSprite(images[entry]);
    if (label && entry < texts.size()) label->SetText(texts[entry]);
}
