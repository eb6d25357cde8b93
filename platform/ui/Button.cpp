// Button listeners and raw pointer events.
#include "platform/ui/Button.h"

namespace platform {

void Button::AddClickListener(Listener listener) {
    // The button holds the subscription, and RemoveAllClickListeners clears just this list;
    // handlers subscribed directly through OnClick() are not in it.
    listeners_.push_back(onClick_.Subscribe(std::move(listener)));
}

void Button::AddClickListener(const Component& owner, Listener listener) {
    Ref<const Component> guard(&owner);
    // The guard is tested at every click. Once the owner is gone the entry stays in the list but
    // does nothing.
    listeners_.push_back(onClick_.Subscribe([guard, listener = std::move(listener)](Button& b) {
        if (guard) listener(b);
    }));
}

void Button::OnPointer(PointerEventType type, const PointerEventData& data) {
    switch (type) {
        case PointerEventType::Down:
            down_.Raise(data);
            break;
        case PointerEventType::Up:
            up_.Raise(data);
            break;
        case PointerEventType::Click:
            // Separate from onClick_, which OnActivated raises.
            click_.Raise(data);
            break;
        case PointerEventType::Enter:
            enter_.Raise(data);
            break;
        case PointerEventType::Exit:
            exit_.Raise(data);
            break;
        default:
            break;
    }
}

}  // namespace platform
