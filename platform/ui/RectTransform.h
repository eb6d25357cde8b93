// The rectangle of a UI element: anchors in its parent's rectangle, pivot, anchored position, size delta,
// scale and z rotation, in the canvas's y-up world space. Computes world corners and moves points between
// world space and the rectangle's own space; raises a notice when its computed size changes. It also keeps
// pointers to the UI components on the same object (graphic, group, mask, canvas, pointer handlers) so the
// per-frame walks need no component search. Knows nothing of drawing or input.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/ui/Affine2.h"

namespace platform {

class Canvas;
class CanvasGroup;
class Graphic;
class PointerHandler;
class RectMask;

class RectTransform : public Cloneable<RectTransform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 value) { pivot_ = value; }

    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition_ = value; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 value);
    // The computed size: the anchors' span in the parent plus the size delta.
    Vec2 Size() const;
    // Sets the size delta so the computed size becomes `size` with the current anchors.
    void SetSize(Vec2 size);

    // The pivot's position in the parent rectangle's space (the parent's pivot is its origin).
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 value) { scale_ = value; }
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    // The rectangle in its own space: the pivot is the origin.
    Rect LocalRect() const;
    Affine2 LocalToParent() const;
    Affine2 LocalToWorld() const;
    // bottom-left, top-left, top-right, bottom-right
    std::array<Vec2, 4> WorldCorners() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
    // Moves the pivot to a world point, keeping anchors, rotation and scale.
    void SetWorldPosition(Vec2 world);
    Vec2 WorldCenter() const;
    bool ContainsWorldPoint(Vec2 world) const { return LocalRect().Contains(InverseTransformPoint(world)); }

    // Raised with the new size whenever the computed size changes while the element is shown, also when
    // a stretching parent resizes it.
    Event<Vec2>& SizeChanged() { return sizeChanged_; }

    // The nearest ancestor rectangle (objects without one are passed through), or null at a root.
    RectTransform* ParentRect() const;

    // Sizes and transforms given the parent's rectangle, for walks that go down the tree.
    Vec2 SizeIn(Vec2 parentSize) const { return SpanIn(parentSize) + sizeDelta_; }
    Rect LocalRectIn(Vec2 parentSize) const;
    Affine2 LocalToParentIn(const Rect& parentRect) const;

    // UI components on the same object; set by those components when they wake.
    struct Siblings {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Canvas* canvas = nullptr;
        std::vector<PointerHandler*> handlers;
    };
    Siblings& UiSiblings() { return siblings_; }
    const Siblings& UiSiblings() const { return siblings_; }

protected:
    void OnEnable() override;

private:
    Vec2 SpanIn(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax_.x - anchorMin_.x), parentSize.y * (anchorMax_.y - anchorMin_.y)};
    }
    Vec2 ParentSize() const;
    // Checks the computed size against the last one seen and tells listeners and stretching children.
    void RefreshSize();
    static void RefreshChildren(Object& object);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    Vec2 scale_{1, 1};
    float rotation_ = 0;

    Vec2 lastSize_;
    Event<Vec2> sizeChanged_;
    Siblings siblings_;
};

// The object's rectangle, added when it has none.
RectTransform& RectOf(Object& object);

}  // namespace platform
