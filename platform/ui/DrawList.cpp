// Walking the canvases into a flat list, and the hit test over it.
#include "platform/ui/DrawList.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Flattens the object tree under each canvas into a list, depth first, passing transform, alpha,
// touch blocking and clip down by value so that siblings do not affect one another. Build has to
// run before HitTest and again after the tree changes, because items hold raw pointers and copied
// transforms. HitTest takes the screen point to world space for the clip, then into the item's own
// space for its rectangle.
Rect WorldBounds(const Affine2& m, const Rect& r) {
    Vec2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                   m.Apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = pts[0], hi = pts[0];
    for (auto& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that do not meet give a zero size, not a negative one: spans 0..10 and 20..30 give
// width max(0, 10 - 20) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void DrawList::Build(Engine& engine) {
    items_.clear();
    Canvas::All(engine, canvases_);
    for (Canvas* canvas : canvases_) Visit(canvas->GetObject(), canvas, Inherited{});
}

void DrawList::Visit(Object& object, Canvas* canvas, const Inherited& in) {
    // Returning before the children hides the whole subtree of an inactive object.
    if (!object.ActiveSelf()) return;
    Inherited here = in;
    auto* rect = object.GetComponent<RectTransform>();
    if (rect) {
        Vec2 parentSize = in.hasParentRect ? Vec2{in.parentRect.width, in.parentRect.height} : Vec2{};
        here.parentRect = rect->LocalRectIn(parentSize);
        here.hasParentRect = true;
        here.world = in.world * rect->LocalToParentIn(in.hasParentRect ? in.parentRect : Rect{});
        const auto& siblings = rect->UiSiblings();
        if (CanvasGroup* group = siblings.group; group && group->IsActiveAndEnabled()) {
            here.alpha *= group->Alpha();
            here.blocksRaycasts = here.blocksRaycasts && group->BlocksRaycasts();
        }
        // The graphic is added before this object's own mask is applied, so a mask clips its
        // descendants but not the graphic beside it.
        if (Graphic* graphic = siblings.graphic; graphic && graphic->IsActiveAndEnabled()) {
            items_.push_back({graphic, canvas, here.world, here.parentRect, here.alpha,
                              here.blocksRaycasts && graphic->RaycastTarget(), here.clipped, here.clip});
        }
        if (RectMask* mask = siblings.mask; mask && mask->IsActiveAndEnabled()) {
            // The clip is an axis-aligned box, so a rotated mask clips to its bounds, which are
            // larger than its rectangle.
            Rect bounds = WorldBounds(here.world, here.parentRect);
            here.clip = here.clipped ? Intersect(here.clip, bounds) : bounds;
            here.clipped = true;
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), canvas, here);
}

const DrawItem* DrawList::HitTest(Vec2 screen) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const DrawItem& item = *it;
        if (!item.takesTouches) continue;
        Vec2 world = item.canvas->ScreenToWorld(screen);
        if (item.clipped && !item.clip.Contains(world)) continue;
        Vec2 local = item.toWorld.Inverse().Apply(world);
        if (!item.local.Contains(local)) continue;
        if (!item.graphic->AcceptsHit(local, item.local)) continue;
        return &item;
    }
    return nullptr;
}

}  // namespace platform
