// Change detection and child placement shared by the layout groups.
#include "platform/ui/LayoutGroup.h"

#include "platform/core/Object.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Only enabled groups are in the LayoutPass list. Starting dirty forces one full layout even if
// size and children look the same as before.
void LayoutGroup::OnEnable() {
    dirty_ = true;
    LayoutPass::Of(GetEngine()).Add(this);
}

void LayoutGroup::OnDisable() {
    LayoutPass::Of(GetEngine()).Remove(this);
}

// Counts ancestors, 0 at the root. Outer groups must run first because they can set the sizes
// inner groups arrange within.
int LayoutGroup::Depth() const {
    int depth = 0;
    for (const Object* o = GetObject().Parent(); o; o = o->Parent()) ++depth;
    return depth;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    LayoutChildren(out);
    return out;
}

void LayoutGroup::LayoutChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    ForEachLayoutChild([&](RectTransform& rect) { out.push_back(&rect); });
}

// Notices children added, removed, reordered or resized, but not one that was merely moved. Stored
// pointers are only compared, never followed, so one to a destroyed child does no harm.
bool LayoutGroup::SignatureChanged() const {
    if (children_.size() != lastSignature_.size()) return true;
    for (size_t i = 0; i < children_.size(); ++i)
        if (lastSignature_[i].first != children_[i] || lastSignature_[i].second != children_[i]->Size())
            return true;
    return false;
}

void LayoutGroup::RebuildIfDirty() {
    LayoutChildren(children_);
    Vec2 size = RectOf(GetObject()).Size();
    if (!dirty_ && size == lastSize_ && !SignatureChanged()) return;
    Arrange(children_);
    // Recorded after Arrange, which may resize the children (a grid sets its cell size); with the
    // earlier sizes the next check would see a change and lay out again.
    lastSignature_.clear();
    for (auto* c : children_) lastSignature_.emplace_back(c, c->Size());
    lastSize_ = RectOf(GetObject()).Size();
    dirty_ = false;
}

void LayoutGroup::RebuildNow() {
    dirty_ = true;
    RebuildIfDirty();
}

Vec2 LayoutGroup::AlignmentFraction() const {
    int index = static_cast<int>(alignment_);
    // Relies on TextAnchor running left, centre, right within upper, middle, lower: index 5 gives
    // 2 * 0.5 = 1 across and 1 * 0.5 = 0.5 down.
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const {
    const Vec2 corner{0, 1};
    // With both anchors on one point the parent adds nothing to the size, so the size delta below
    // is the child's full size.
    if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
    child.SetSizeDelta(size);
    Vec2 pivot = child.Pivot();
    // Turns a top-left corner with y down into a pivot position with y up: corner (10, 20), size
    // (100, 40) and a centred pivot give (60, -40).
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1 - pivot.y))});
}

}  // namespace platform
