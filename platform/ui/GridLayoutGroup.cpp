// Grid cell positions.
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

// The one place that picks the column count, so PreferredSize and Arrange agree on the grid's
// shape; rows then follow from it by rounding up. Flexible mode reads the group's current width,
// so the answer can change when the group is resized.
int GridLayoutGroup::Columns(int childCount) const {
    int columns = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            break;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns. SetConstraint keeps
            // the count at 1 or more, so this never divides by zero.
            columns = (childCount + constraintCount_ - 1) / constraintCount_;
            break;
        case Constraint::Flexible: {
            const Padding& p = GetPadding();
            float width = RectOf(GetObject()).Size().x - p.left - p.right;
            float step = cellSize_.x + spacing_.x;
            // n columns take n cells but only n - 1 gaps, so one gap is added to the width before
            // dividing: width 320, cell 100 and gap 10 give 330 / 110 = 3. The 0.001 keeps an
            // exact fit from rounding down to one column fewer.
            columns = step > 0 ? static_cast<int>(std::floor((width + spacing_.x + 0.001f) / step)) : 1;
            break;
        }
    }
    // At least 1, because callers divide by the result; at most the child count, so that alignment
    // is worked out from columns that hold a child.
    return std::clamp(columns, 1, std::max(childCount, 1));
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int n = 0;
    ForEachLayoutChild([&](const RectTransform&) { ++n; });
    const Padding& p = GetPadding();
    int columns = Columns(n);
    int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    auto span = [](int count, float cell, float gap) {
        return count <= 0 ? 0.0f : count * cell + (count - 1) * gap;
    };
    return {p.left + p.right + span(columns, cellSize_.x, spacing_.x),
            p.top + p.bottom + span(rows, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = Columns(n);
    int rows = (n + columns - 1) / columns;
    const Padding& p = GetPadding();
    Vec2 size = RectOf(GetObject()).Size();
    Vec2 required{columns * cellSize_.x + (columns - 1) * spacing_.x,
                  rows * cellSize_.y + (rows - 1) * spacing_.y};
    // Negative when the cells do not fit; a centred block then sticks out equally on both sides.
    Vec2 free{size.x - p.left - p.right - required.x, size.y - p.top - p.bottom - required.y};
    Vec2 align = AlignmentFraction();
    Vec2 start{p.left + free.x * align.x, p.top + free.y * align.y};
    // Fills row by row: with 3 columns, child 4 lands in column 1, row 1. An unfinished last row
    // starts at the block's left edge, whatever the alignment.
    for (int i = 0; i < n; ++i) {
        int column = i % columns;
        int row = i / columns;
        Vec2 topLeft{start.x + column * (cellSize_.x + spacing_.x),
                     start.y + row * (cellSize_.y + spacing_.y)};
        PlaceChild(*children[i], topLeft, cellSize_);
    }
}

}  // namespace platform
