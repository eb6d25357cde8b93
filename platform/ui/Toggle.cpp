// Toggle state and its checkmark.
#include "platform/ui/Toggle.h"

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace platform {

// The setters store the state first and then set the checkmark's enabled flag from it, so a
// listener of the change event, which SetIsOn raises last, already sees both in the new state.
void Toggle::Awake() {
    Selectable::Awake();
    ShowCheckmark();
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    // The copy constructor copies the source's reference, so without the remap the clone would
    // switch the source's checkmark.
    checkmark_ = map.Remap(checkmark_);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    changed_.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic* graphic) {
    checkmark_ = graphic;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (auto* mark = checkmark_.Get()) mark->SetEnabled(isOn_);
}

}  // namespace platform
