// Base of the controls (Button, Toggle, InputField): the interactable flag (together with every canvas group
// above), the pointer state (inside, held down by the primary button) and the colour tint of the normal,
// pressed and disabled states, put on the target graphic (by default the graphic on the same object).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Graphic;

struct ColorTint {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The own flag and every canvas group above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorTint& Colors() const { return colors_; }
    void SetColors(const ColorTint& colors);

    bool IsPointerInside() const { return inside_; }
    bool IsPressed() const { return down_ && inside_; }
    // Puts the tint of the current state on the target graphic.
    void RefreshVisual();

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void Awake() override;
    void OnEnable() override { RefreshVisual(); }
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

    // Every pointer event, whatever the interactable flag (a game may react to a disabled control).
    virtual void OnPointer(PointerEventType, const PointerEventData&) {}
    // A primary click while interactable.
    virtual void OnActivated() {}

private:
    bool interactable_ = true;
    Ref<Graphic> target_;
    ColorTint colors_;
    bool inside_ = false;
    bool down_ = false;
};

}  // namespace platform
