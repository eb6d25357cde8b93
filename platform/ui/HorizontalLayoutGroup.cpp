// Row positions.
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
// Takes the list Arrange was given, while PreferredWidth adds up the same sum without building
// one; a change to the spacing rule has to go into both.
float RowWidth(const std::vector<RectTransform*>& children, float spacing) {
    float total = 0;
    for (auto* c : children) total += c->Size().x;
    // The empty case must be caught here, as size() - 1 is unsigned and would wrap to a huge
    // number.
    return children.empty() ? 0 : total + spacing * static_cast<float>(children.size() - 1);
}
}  // namespace

float HorizontalLayoutGroup::PreferredWidth() const {
    const Padding& p = GetPadding();
    float total = 0;
    int count = 0;
    ForEachLayoutChild([&](const RectTransform& c) {
        total += c.Size().x;
        ++count;
    });
    return p.left + p.right + (count == 0 ? 0 : total + spacing_ * static_cast<float>(count - 1));
}

void HorizontalLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
    const Padding& p = GetPadding();
    Vec2 size = RectOf(GetObject()).Size();
    Vec2 align = AlignmentFraction();
    // Children 100 and 60 wide with spacing 20 need 180; in a 400 wide group without padding,
    // centring starts them at 220 * 0.5 = 110, and the second child goes to 230.
    float x = p.left + (size.x - p.left - p.right - RowWidth(children, spacing_)) * align.x;
    float innerHeight = size.y - p.top - p.bottom;
    for (auto* c : children) {
        // Read before PlaceChild, which collapses the anchors; a stretched child would otherwise
        // lose the part of its size that came from the group.
        Vec2 childSize = c->Size();
        PlaceChild(*c, {x, p.top + (innerHeight - childSize.y) * align.y}, childSize);
        x += childSize.x + spacing_;
    }
}

}  // namespace platform
