// The group button's pointer handling.
#include "TakeGame/RoruzoZad/RowColAll.h"

#include "platform/core/Object.h"

void RowColAll::Start() {
    betposName = GetObject().Name();
    if (platform::Button* button = GroupButton())
        press_.Bind(
            *this, *button,
            [this] {
                return TakeLongPress::Timing{holdDelay, repeatRate};
            },
            [this](platform::PointerButton b) { Act(b); }, "Mouse Exit");
}

bool RowColAll::IsEnabled() const {
    platform::Button* button = GroupButton();
    return button && button->IsInteractable();
}

void RowColAll::SetEnabled(bool enabled) {
    if (platform::Button* button = GroupButton()) button->SetInteractable(enabled);
    if (!enabled) press_.Stop();
}

void RowColAll::Act(platform::PointerButton button) {
    if (!IsEnabled()) return;
    if (button == platform::PointerButton::Primary) OnPlace.Raise(*this);
    if (button == platform::PointerButton::Secondary) OnRemove.Raise(*this);
}
