// Change detection and child placement shared by the layout groups.
#include "platform/ui/LayoutGroup.h"

#include "platform/core/Object.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutGroup::OnEnable() {
    dirty_ = true;
    LayoutPass::Of(GetEngine()).Add(this);
}

void LayoutGroup::OnDisable() {
    LayoutPass::Of(GetEngine()).Remove(this);
}

int LayoutGroup::Depth() const {
    int depth = 0;
    for (const Object* o = GetObject().Parent(); o; o = o->Parent()) ++depth;
    return depth;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const Object& self = GetObject();
    out.reserve(self.ChildCount());
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        Object* child = self.Child(i);
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
    }
    return out;
}

LayoutGroup::Signature LayoutGroup::CurrentSignature(const std::vector<RectTransform*>& children) const {
    Signature sig;
    sig.reserve(children.size());
    for (auto* c : children) sig.emplace_back(c, c->Size());
    return sig;
}

void LayoutGroup::RebuildIfDirty() {
    auto children = LayoutChildren();
    Vec2 size = RectOf(GetObject()).Size();
    if (!dirty_ && size == lastSize_ && CurrentSignature(children) == lastSignature_) return;
    Arrange(children);
    lastSignature_ = CurrentSignature(children);
    lastSize_ = RectOf(GetObject()).Size();
    dirty_ = false;
}

void LayoutGroup::RebuildNow() {
    dirty_ = true;
    RebuildIfDirty();
}

Vec2 LayoutGroup::AlignmentFraction() const {
    int index = static_cast<int>(alignment_);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const {
    const Vec2 corner{0, 1};
    if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
    child.SetSizeDelta(size);
    Vec2 pivot = child.Pivot();
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1 - pivot.y))});
}

}  // namespace platform
