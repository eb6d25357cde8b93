// Lays the shown children out in a grid of equal cells, row by row from the top-left: a fixed column count,
// a fixed row count or as many columns as fit; cell size, spacing, padding and the alignment of the whole
// block inside the group.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) {
        cellSize_ = size;
        MarkDirty();
    }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) {
        spacing_ = spacing;
        MarkDirty();
    }
    Constraint GetConstraint() const { return constraint_; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraint(Constraint constraint, int count = 1) {
        constraint_ = constraint;
        constraintCount_ = count < 1 ? 1 : count;
        MarkDirty();
    }

    // Columns and rows used for `childCount` children in the group's current width.
    int Columns(int childCount) const;
    // The size the group needs for its shown children (padding included).
    Vec2 PreferredSize() const;

protected:
    void Arrange(const std::vector<RectTransform*>& children) override;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace platform
