// Base of the layout groups: padding, child alignment and the shown children with a rectangle, in sibling
// order. A group lays its children out again when they, their sizes, its own size or its settings change:
// the engine's LayoutPass checks every shown group before drawing (and before hit tests), RebuildNow does
// it at once. Laid-out children are anchored at the group's top-left corner.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) {
        padding_ = padding;
        MarkDirty();
    }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor alignment) {
        alignment_ = alignment;
        MarkDirty();
    }

    void RebuildNow();
    void RebuildIfDirty();
    void MarkDirty() { dirty_ = true; }
    // Hierarchy depth, so the pass lays out outer groups before inner ones.
    int Depth() const;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : Component(other), padding_(other.padding_), alignment_(other.alignment_) {}

    void OnEnable() override;
    void OnDisable() override;

    std::vector<RectTransform*> LayoutChildren() const;
    void LayoutChildren(std::vector<RectTransform*>& out) const;
    // Calls f(RectTransform&) for each child LayoutChildren lists, without making the list.
    template <class F>
    void ForEachLayoutChild(F f) const;
    // Fraction of the free space put before the children: 0, 0.5 or 1 along each axis (y counted downwards).
    Vec2 AlignmentFraction() const;
    // Places a child with its top-left corner at `topLeft` (x right, y down from the group's top-left).
    void PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const;
    virtual void Arrange(const std::vector<RectTransform*>& children) = 0;

private:
    using Signature = std::vector<std::pair<const RectTransform*, Vec2>>;
    bool SignatureChanged() const;

    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool dirty_ = true;
    Vec2 lastSize_;
    Signature lastSignature_;
    std::vector<RectTransform*> children_;  // reused each frame, so a steady check allocates nothing
};

template <class F>
void LayoutGroup::ForEachLayoutChild(F f) const {
    const Object& self = GetObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        Object* child = self.Child(i);
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) f(*rect);
    }
}

}  // namespace platform
