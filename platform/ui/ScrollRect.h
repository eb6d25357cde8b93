// A scroll view: a content rectangle moved inside a viewport (its own rectangle unless one is set) by
// dragging or by setting the normalised position (x: 0 left edge, 1 right edge; y: 0 bottom, 1 top).
// Dragging stops at the content's edges. The change event carries the normalised position and fires once
// per change, also when the content changes size under it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class ScrollRect : public Cloneable<ScrollRect>, public PointerHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    Event<Vec2>& OnValueChanged() { return changed_; }

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override { NotifyIfMoved(); }
    void OnCloned(const CloneMap& map) override;

private:
    struct Bounds {
        Vec2 viewMin, viewSize, contentMin, contentSize;
    };
    bool ComputeBounds(Bounds& out) const;
    void SetAxis(int axis, float value);
    void MoveContent(Vec2 viewportDelta);
    void ClampToEdges();
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;

    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    bool dragging_ = false;
    bool reported_ = false;
    Vec2 lastReported_;
    Event<Vec2> changed_;
};

}  // namespace platform
