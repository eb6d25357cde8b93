// Group flags and the refresh of the controls under a group when its interactability changes.
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

// Registers the group in its rectangle's sibling record on Awake, which is where AllowsInteraction
// and the draw list look it up. A real change of the interactable flag refreshes the controls
// below at once, while the answer itself is worked out by walking up the parents.
void CanvasGroup::Awake() {
    RectOf(GetObject()).UiSiblings().group = this;
}

namespace {
void RefreshSelectables(Object& object) {
    for (auto& c : object.Components())
        if (auto* s = dynamic_cast<Selectable*>(c.get())) s->RefreshVisual();
    for (size_t i = 0; i < object.ChildCount(); ++i) RefreshSelectables(*object.Child(i));
}
}  // namespace

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    RefreshSelectables(GetObject());
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        auto* rect = o->GetComponent<RectTransform>();
        const CanvasGroup* group = rect ? rect->UiSiblings().group : nullptr;
        // A disabled or inactive group is passed over, so it blocks nothing.
        if (group && group->IsActiveAndEnabled() && !group->interactable_) return false;
    }
    return true;
}

}  // namespace platform
