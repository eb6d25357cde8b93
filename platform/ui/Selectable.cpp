// Pointer state and state tint of a control.
#include "platform/ui/Selectable.h"

#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Turns pointer events into two flags, inside and down, and derives the control's tint and
// activation from them. Awake registers the control as a pointer handler on its rectangle;
// OnPointerEvent then updates the flags, refreshes the tint, and calls the OnPointer and
// OnActivated hooks in that order. A copy takes the settings but not the pointer state.
Selectable::Selectable(const Selectable& other)
    : Component(other), interactable_(other.interactable_), target_(other.target_), colors_(other.colors_) {}

void Selectable::Awake() {
    RectOf(GetObject()).UiSiblings().handlers.push_back(this);
    // Fills in only a missing target, so one set earlier is kept.
    if (!target_) target_ = GetObject().GetComponent<Graphic>();
    RefreshVisual();
}

void Selectable::OnCloned(const CloneMap& map) {
    target_ = map.Remap(target_);
}

void Selectable::OnDisable() {
    // Forgets the pointer, so a control disabled while held does not come back looking pressed.
    inside_ = false;
    down_ = false;
    RefreshVisual();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    RefreshVisual();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Resets the graphic being let go, which would otherwise keep a pressed or disabled tint.
    if (auto* old = target_.Get(); old && old != graphic) old->SetTint({});
    target_ = graphic;
    RefreshVisual();
}

void Selectable::SetColors(const ColorTint& colors) {
    colors_ = colors;
    RefreshVisual();
}

void Selectable::RefreshVisual() {
    Graphic* graphic = target_.Get();
    if (!graphic) return;
    // Disabled wins over pressed: a held control that loses interactability shows the disabled
    // tint.
    if (!IsInteractable())
        graphic->SetTint(colors_.disabled);
    else if (IsPressed())
        graphic->SetTint(colors_.pressed);
    else
        graphic->SetTint(colors_.normal);
}

bool Selectable::HandlesPointer(PointerEventType type) const {
    switch (type) {
        case PointerEventType::Enter:
        case PointerEventType::Exit:
        case PointerEventType::Down:
        case PointerEventType::Up:
        case PointerEventType::Click:
            return true;
        default:
            return false;
    }
}

void Selectable::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    bool primary = data.button == PointerButton::Primary;
    switch (type) {
        case PointerEventType::Enter:
            inside_ = true;
            break;
        case PointerEventType::Exit:
            // Leaves down_ set, so sliding off shows the normal tint and sliding back while still
            // holding shows pressed again.
            inside_ = false;
            break;
        case PointerEventType::Down:
            if (primary) down_ = true;
            break;
        case PointerEventType::Up:
            if (primary) down_ = false;
            break;
        default:
            break;
    }
    RefreshVisual();
    // OnPointer may destroy this control, so alive is tested before any member is touched.
    // Interactability is read after the hook, which can therefore still prevent the activation.
    Ref<Component> alive(this);
    OnPointer(type, data);
    if (alive && type == PointerEventType::Click && primary && IsInteractable()) OnActivated();
}

}  // namespace platform
