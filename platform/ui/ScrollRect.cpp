// Scroll position from the content's bounds inside the viewport, dragging and change notices.
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Moves a content rectangle inside a viewport and reports the scroll position as a fraction on
// each axis. The position is derived from the bounds that ComputeBounds measures in viewport
// space: NormalizedPosition reads them, SetAxis turns a wanted fraction into a shift, and
// MoveContent applies that shift to the anchored position. Drags write the anchored position
// directly, then clamp and notify. No scroll offset is stored, only the last reported value for
// detecting changes. A copy takes the references and axis flags but starts without a drag, a
// baseline or listeners.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable(other),
      PointerHandler(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_) {}

void ScrollRect::Awake() {
    RectOf(GetObject()).UiSiblings().handlers.push_back(this);
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content_ = map.Remap(content_);
    viewport_ = map.Remap(viewport_);
}

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = viewport_.Get()) return v;
    return &RectOf(GetObject());
}

bool ScrollRect::ComputeBounds(Bounds& out) const {
    RectTransform* content = content_.Get();
    if (!content) return false;
    RectTransform* view = Viewport();
    Rect viewRect = view->LocalRect();
    Affine2 toView = view->LocalToWorld().Inverse();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // Takes the box around all four corners, since a rotated or scaled content need not keep its
    // bottom-left corner lowest in viewport space.
    for (Vec2 corner : content->WorldCorners()) {
        Vec2 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out = {{viewRect.x, viewRect.y}, {viewRect.width, viewRect.height}, lo, hi - lo};
    return true;
}

namespace {
float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float NormalizedOnAxis(const auto& b, int axis) {
    float hidden = Axis(b.contentSize, axis) - Axis(b.viewSize, axis);
    float viewMin = Axis(b.viewMin, axis), contentMin = Axis(b.contentMin, axis);
    // Content that fits yields exactly 0 or 1, which avoids dividing by zero or a negative and
    // gives ClampToEdges nothing to correct.
    if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and the result
    // is 50 / 200 = 0.25.
    return (viewMin - contentMin) / hidden;
}
}  // namespace

Vec2 ScrollRect::NormalizedPosition() const {
    Bounds b;
    if (!ComputeBounds(b)) return {};
    return {NormalizedOnAxis(b, 0), NormalizedOnAxis(b, 1)};
}

void ScrollRect::SetAxis(int axis, float value) {
    Bounds b;
    if (!ComputeBounds(b)) return;
    float hidden = Axis(b.contentSize, axis) - Axis(b.viewSize, axis);
    // Inverse of NormalizedOnAxis: with 200 units hidden and the view starting at 0, a value of
    // 0.25 puts the content's low edge at -50.
    float wantedMin = Axis(b.viewMin, axis) - value * hidden;
    float delta = wantedMin - Axis(b.contentMin, axis);
    MoveContent(axis == 0 ? Vec2{delta, 0} : Vec2{0, delta});
}

void ScrollRect::MoveContent(Vec2 viewportDelta) {
    RectTransform* content = content_.Get();
    if (!content || viewportDelta == Vec2{}) return;
    // The shift goes through world space into the space of the content's parent, because the
    // anchored position is in the parent's units and the viewport may be scaled or rotated
    // differently.
    Vec2 world = Viewport()->LocalToWorld().ApplyVector(viewportDelta);
    RectTransform* parent = content->ParentRect();
    Vec2 local = parent ? parent->LocalToWorld().Inverse().ApplyVector(world) : world;
    content->SetAnchoredPosition(content->AnchoredPosition() + local);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetAxis(0, value);
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetAxis(1, value);
    NotifyIfMoved();
}

void ScrollRect::ClampToEdges() {
    Vec2 n = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float v = Axis(n, axis);
        if (v < 0 || v > 1) SetAxis(axis, std::clamp(v, 0.0f, 1.0f));
    }
}

void ScrollRect::NotifyIfMoved() {
    if (!content_) return;
    Vec2 now = NormalizedPosition();
    // The first call only records a baseline, so the starting position is not announced as a
    // change.
    if (!reported_) {
        reported_ = true;
        lastReported_ = now;
        return;
    }
    if (now == lastReported_) return;
    // Stored before raising, so a listener that calls a setter compares against the value being
    // reported and does not raise it again.
    lastReported_ = now;
    changed_.Raise(now);
}

bool ScrollRect::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag;
}

void ScrollRect::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    RectTransform* content = content_.Get();
    Canvas* canvas = Canvas::Of(GetObject());
    if (!content || !canvas || data.button != PointerButton::Primary) return;
    RectTransform* parent = content->ParentRect();
    auto pointerInParent = [&](Vec2 screen) {
        Vec2 world = canvas->ScreenToWorld(screen);
        return parent ? parent->InverseTransformPoint(world) : world;
    };
    if (type == PointerEventType::BeginDrag) {
        dragging_ = true;
        dragStartContent_ = content->AnchoredPosition();
        // Counts from where the button went down, so movement made before the drag was recognised
        // is included.
        dragStartPointer_ = pointerInParent(data.pressScreenPosition);
        return;
    }
    if (type == PointerEventType::EndDrag) {
        dragging_ = false;
        return;
    }
    if (!dragging_) return;
    Bounds b;
    if (!ComputeBounds(b)) return;
    // Measured from the drag's start, not from the previous event, so clamping loses nothing:
    // after overshooting an edge by 30 units the pointer must come back 30 before the content
    // moves again.
    Vec2 delta = pointerInParent(data.screenPosition) - dragStartPointer_;
    // An axis that is off or whose content fits the viewport does not move.
    if (!horizontal_ || b.contentSize.x <= b.viewSize.x) delta.x = 0;
    if (!vertical_ || b.contentSize.y <= b.viewSize.y) delta.y = 0;
    Vec2 wanted = dragStartContent_ + delta;
    Vec2 current = content->AnchoredPosition();
    // A blocked axis keeps its current position instead of returning to the one at the drag's
    // start.
    content->SetAnchoredPosition({delta.x == 0 ? current.x : wanted.x, delta.y == 0 ? current.y : wanted.y});
    ClampToEdges();
    NotifyIfMoved();
}

}  // namespace platform
