// Rectangle geometry: anchors, pivot and offsets resolved against the parent, and the size notice.
#include "platform/ui/RectTransform.h"

#include "platform/core/Object.h"

namespace platform {

// Listeners of the size notice are not copied, so a clone does not report to those of the
// original.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      scale_(other.scale_),
      rotation_(other.rotation_),
      lastSize_(other.lastSize_) {}

// Adds the component when it is missing, so callers always get a rectangle, but asking for one can
// change the object.
RectTransform& RectOf(Object& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

// Finds the nearest ancestor with a rectangle, passing over plain objects in between;
// RefreshChildren looks through the same objects on the way down.
RectTransform* RectTransform::ParentRect() const {
    for (Object* p = GetObject().Parent(); p; p = p->Parent())
        if (auto* rect = p->GetComponent<RectTransform>()) return rect;
    return nullptr;
}

// Size and ParentSize call each other up the hierarchy until a rectangle with equal anchors, or
// one without a parent, ends the walk.
Vec2 RectTransform::ParentSize() const {
    if (anchorMin_ == anchorMax_) return {};  // the size does not depend on the parent
    RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vec2{};
}

Vec2 RectTransform::Size() const {
    return SizeIn(ParentSize());
}

void RectTransform::SetSize(Vec2 size) {
    // Takes off what the anchors already span, so the result has the wanted size now; a stretched
    // rectangle still follows later changes of its parent.
    SetSizeDelta(size - SpanIn(ParentSize()));
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta_ = value;
    RefreshSize();
}

void RectTransform::SetAnchorMin(Vec2 value) {
    anchorMin_ = value;
    RefreshSize();
}

void RectTransform::SetAnchorMax(Vec2 value) {
    anchorMax_ = value;
    RefreshSize();
}

// Sets both before one refresh, so listeners never see the size that half the change would give.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshSize();
}

Rect RectTransform::LocalRectIn(Vec2 parentSize) const {
    Vec2 size = SizeIn(parentSize);
    // The origin is the pivot: size 200 by 100 with pivot (0.5, 0) gives x = -100, y = 0.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::LocalRect() const {
    return LocalRectIn(ParentSize());
}

namespace {
Vec2 AnchorReference(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    // The pivot also picks the point between the two anchors: anchors 0.25 and 0.75 with pivot 1
    // give 0.75, which in a parent with x = -200 and width 400 is at 100.
    Vec2 anchor = {anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parentRect.x + anchor.x * parentRect.width, parentRect.y + anchor.y * parentRect.height};
}
}  // namespace

Affine2 RectTransform::LocalToParentIn(const Rect& parentRect) const {
    Vec2 position = AnchorReference(parentRect, anchorMin_, anchorMax_, pivot_) + anchoredPosition_;
    return Affine2::Trs(position, rotation_, scale_);
}

Vec2 RectTransform::LocalPosition() const {
    RectTransform* parent = ParentRect();
    if (!parent) return anchoredPosition_;
    return AnchorReference(parent->LocalRect(), anchorMin_, anchorMax_, pivot_) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vec2 value) {
    // Moves by the difference, so the anchors stay as they are and need not be solved for.
    anchoredPosition_ = anchoredPosition_ + (value - LocalPosition());
}

Affine2 RectTransform::LocalToParent() const {
    RectTransform* parent = ParentRect();
    return LocalToParentIn(parent ? parent->LocalRect() : Rect{});
}

Affine2 RectTransform::LocalToWorld() const {
    RectTransform* parent = ParentRect();
    if (!parent) return LocalToParentIn(Rect{});
    // The parent's matrix stands on the left, so a point goes through this rectangle's own
    // transform first. Nothing is cached; each call walks up to the root.
    return parent->LocalToWorld() * LocalToParentIn(parent->LocalRect());
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    Affine2 m = LocalToWorld();
    // Goes round from the (x, y) corner: bottom-left, top-left, top-right, bottom-right before any
    // rotation, with y up.
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

Vec2 RectTransform::WorldCenter() const {
    return LocalToWorld().Apply(LocalRect().Center());
}

void RectTransform::SetWorldPosition(Vec2 world) {
    RectTransform* parent = ParentRect();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void RectTransform::OnEnable() {
    // Takes the size without raising the notice, so changes made while disabled are not reported.
    lastSize_ = Size();
}

void RectTransform::RefreshSize() {
    if (!IsActiveAndEnabled()) return;  // OnEnable takes the size afresh
    Vec2 now = Size();
    if (now == lastSize_) return;
    // Stored before the notice, so a listener that sets the size again is compared with the new
    // value; the equality check above ends such a loop once the size settles.
    lastSize_ = now;
    sizeChanged_.Raise(now);
    RefreshChildren(GetObject());
}

// Only children whose anchors stretch follow their parent's size.
void RectTransform::RefreshChildren(Object& object) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Object* child = object.Child(i);
        // Inactive children are skipped, as OnEnable reads their size when they are shown.
        if (!child->ActiveInHierarchy()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) {
            // A child with equal anchors keeps its size, so nothing below it needs a look either.
            if (rect->anchorMin_ != rect->anchorMax_) rect->RefreshSize();
        } else {
            // An object without a rectangle does not end the search: rectangles below it still
            // measure against this one.
            RefreshChildren(*child);
        }
    }
}

}  // namespace platform
