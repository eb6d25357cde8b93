// Scale in, hold, scale out.
#include "SocketGame/AndarBahar/ABDialogues.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include <array>

#include "platform/tween/Tweens.h"

namespace Tweens = platform::Tweens;

// The place of a key in kKeys is its index in both images and texts, so the three must keep the
// same order.
int ABDialogues::EntryOf(const std::string& key) {
    static constexpr std::array<std::string_view, 6> kKeys{"houseCard", "baharAndar", "nomorebet",
                                                           "placebet",  "betok",      "topup"};
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key) return static_cast<int>(i);
    return -1;
}

void ABDialogues::Start() {
    if (message) message->GetObject().SetActive(false);
}

void ABDialogues::OnDestroy() {
    // The scale-out's completion calls back into this component, so it must not outlive it.
    if (message) Tweens::KillTweensOf(message->Rect());
}

void ABDialogues::showMessage(const std::string& msg) {
    if (!message) return;
    message->GetObject().SetActive(true);
    // An unknown key still plays the whole animation, with the picture and text of the message
    // before.
    if (int entry = EntryOf(msg); entry >= 0) SetEntry(static_cast<size_t>(entry));
    // A scale-out left from the last message would hide this one on completion, so it is ended
    // before the scale restarts from zero.
    Tweens::KillTweensOf(message->Rect());
    message->Rect().SetLocalScale({0, 0});
    Tweens::Scale(message->Rect(), 1.0f, 0.3);
    // Each message gets its own 1.5 s. They count from the start of the scale-in, so the picture
    // stands at full size for about 1.2 s.
    CancelInvoke("removeAfterDelay");
    Invoke("removeAfterDelay", 1.5, [this] { removeAfterDelay(); });
}

void ABDialogues::removeAfterDelay() {
    if (!message) return;
    Tweens::Scale(message->Rect(), 0.0f, 0.3).OnComplete([this] { hideMessage(); });
}

void ABDialogues::hideMessage() {
    if (!message) return;
    Tweens::KillTweensOf(message->Rect());
    message->GetObject().SetActive(false);
}

void ABDialogues::SetEntry(size_t entry) {
    if (entry < images.size()) message->SetSprite(images[entry]);
    if (label && entry < texts.size()) label->SetText(texts[entry]);
}
