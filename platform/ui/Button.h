// A push button: click listeners (primary clicks while interactable) and the raw pointer events down, up,
// click, enter and exit with the pressing button, raised whether or not the button is interactable so a
// game can react to a disabled control its own way. Listeners are not copied with a template.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Cloneable<Button, Selectable> {
public:
    using Listener = std::function<void(Button&)>;

    Button() = default;
    Button(const Button& other) : Cloneable(other) {}

    // Raised on a primary click while interactable.
    Event<Button&>& OnClick() { return onClick_; }
    // Kept as long as the button lives.
    void AddClickListener(Listener listener);
    // Kept as long as the button lives and skipped once `owner` is gone.
    void AddClickListener(const Component& owner, Listener listener);
    void RemoveAllClickListeners() { listeners_.clear(); }

    Event<const PointerEventData&>& OnPointerDown() { return down_; }
    Event<const PointerEventData&>& OnPointerUp() { return up_; }
    Event<const PointerEventData&>& OnPointerClick() { return click_; }
    Event<const PointerEventData&>& OnPointerEnter() { return enter_; }
    Event<const PointerEventData&>& OnPointerExit() { return exit_; }

protected:
    void OnPointer(PointerEventType type, const PointerEventData& data) override;
    void OnActivated() override { onClick_.Raise(*this); }

private:
    Event<Button&> onClick_;
    std::vector<Subscription> listeners_;
    Event<const PointerEventData&> down_, up_, click_, enter_, exit_;
};

}  // namespace platform
