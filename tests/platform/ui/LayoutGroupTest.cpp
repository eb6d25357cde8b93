// Grid and row layouts: cell positions for column counts, cell size, spacing, padding and alignment; hidden
// children take no place.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"

using namespace platform;
using platform::testing::UiScene;

namespace {

// Top-left corner of a child relative to the group's top-left corner, x right and y down.
Vec2 OffsetInGroup(Object& group, Object& child) {
    // Corner 1 is the top-left one; corner 0 is the bottom-left and 2 the top-right.
    Vec2 groupTopLeft = RectOf(group).WorldCorners()[1];
    Vec2 childTopLeft = RectOf(child).WorldCorners()[1];
    // World y grows upwards, so the y difference is taken the other way round to make down
    // positive.
    return {childTopLeft.x - groupTopLeft.x, groupTopLeft.y - childTopLeft.y};
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    // Columns for FixedColumnCount, rows for FixedRowCount. The Flexible case passes 0 and gets
    // its columns from the width: 380 units remain after padding, three cells need 320 and four
    // would need 430.
    int count;
    // Aligns the whole block of cells inside the padding. In the centred case the block is 320 x
    // 105 in an area of 380 x 270, so it starts at 20 + 60 / 2 = 50 and 30 + 165 / 2 = 112.5.
    TextAnchor alignment;
    // Counts the hidden child too, so offsets holds one entry fewer when there is one.
    int children;
    int hidden;                 // index of a hidden child, or -1
    std::vector<Vec2> offsets;  // of the shown children, in order
};

using C = GridLayoutGroup::Constraint;
// Group 400 x 300, cells 100 x 50, spacing (10, 5), padding left 20 and top 30.
const GridCase kGrids[] = {
    {"three columns",
     C::FixedColumnCount,
     3,
     TextAnchor::UpperLeft,
     5,
     -1,
     {{20, 30}, {130, 30}, {240, 30}, {20, 85}, {130, 85}}},
    {"centred block",
     C::FixedColumnCount,
     3,
     TextAnchor::MiddleCenter,
     5,
     -1,
     {{50, 112.5f}, {160, 112.5f}, {270, 112.5f}, {50, 167.5f}, {160, 167.5f}}},
    {"fewer children than columns",
     C::FixedColumnCount,
     4,
     TextAnchor::UpperCenter,
     2,
     -1,
     {{105, 30}, {215, 30}}},
    {"as many columns as fit",
     C::Flexible,
     0,
     TextAnchor::UpperLeft,
     4,
     -1,
     {{20, 30}, {130, 30}, {240, 30}, {20, 85}}},
    {"two rows", C::FixedRowCount, 2, TextAnchor::UpperLeft, 3, -1, {{20, 30}, {130, 30}, {20, 85}}},
    {"hidden child skipped",
     C::FixedColumnCount,
     2,
     TextAnchor::UpperLeft,
     4,
     1,
     {{20, 30}, {130, 30}, {20, 85}}},
};

TEST(LayoutGroupTest, GridPlacesShownChildrenRowByRow) {
    for (const auto& c : kGrids) {
        SCOPED_TRACE(c.name);
        UiScene s;
        Object* group = ui::CreateElement(s.canvas, "grid", {400, 300});
        auto* grid = group->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        // The order is left, right, top, bottom.
        grid->SetPadding({20, 0, 30, 0});
        grid->SetConstraint(c.constraint, c.count);
        grid->SetChildAlignment(c.alignment);
        std::vector<Object*> shown;
        for (int i = 0; i < c.children; ++i) {
            // The 7 x 7 size differs from the cell size, so the size check below shows that the
            // grid resizes its children.
            Object* cell = ui::CreateElement(group, "cell", {7, 7});
            if (i == c.hidden)
                cell->SetActive(false);
            else
                shown.push_back(cell);
        }
        grid->RebuildNow();
        // Stops here on a mismatch, because the loop below indexes both vectors with the same i.
        ASSERT_EQ(shown.size(), c.offsets.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(OffsetInGroup(*group, *shown[i]), c.offsets[i]);
            EXPECT_EQ(RectOf(*shown[i]).Size(), (Vec2{100, 50}));
        }
    }
}

TEST(LayoutGroupTest, GridFollowsChangesOnTheNextFrameAndReportsItsSize) {
    UiScene s;
    Object* group = ui::CreateElement(s.canvas, "grid", {400, 300});
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({20, 0, 30, 0});
    grid->SetConstraint(C::FixedColumnCount, 3);
    std::vector<Object*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(ui::CreateElement(group, "cell", {7, 7}));
    s.h.Step();
    // The fifth cell falls in the second row, second column: 20 + 110 across and 30 + 55 down.
    EXPECT_EQ(OffsetInGroup(*group, *cells[4]), (Vec2{130, 85}));
    // Padding plus the content: 20 + 3 * 100 + 2 * 10 wide and 30 + 2 * 50 + 5 high, independent
    // of the group's own 400 x 300.
    EXPECT_EQ(grid->PreferredSize(), (Vec2{340, 135}));

    cells[0]->SetActive(false);
    // No RebuildNow in this test: the step is what brings the layout up to date after a child is
    // hidden. The others then move up one place, so the fifth cell takes the fourth slot.
    s.h.Step();
    EXPECT_EQ(OffsetInGroup(*group, *cells[1]), (Vec2{20, 30}));
    EXPECT_EQ(OffsetInGroup(*group, *cells[4]), (Vec2{20, 85}));
}

TEST(LayoutGroupTest, RowKeepsChildSizesAndAlignsThemAcross) {
    UiScene s;
    Object* group = ui::CreateElement(s.canvas, "row", {300, 100});
    auto* row = group->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetPadding({5, 0, 5, 5});
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    Object* a = ui::CreateElement(group, "a", {50, 20});
    Object* b = ui::CreateElement(group, "b", {80, 90});
    Object* c = ui::CreateElement(group, "c", {30, 40});
    row->RebuildNow();
    // Across the row each child is centred by itself in the 90 units between the paddings: 5 + (90
    // - 20) / 2 = 40. Along the row, children follow at their own widths plus the spacing, so the
    // next one starts at 5 + 50 + 10 = 65.
    EXPECT_EQ(OffsetInGroup(*group, *a), (Vec2{5, 40}));
    EXPECT_EQ(OffsetInGroup(*group, *b), (Vec2{65, 5}));
    EXPECT_EQ(OffsetInGroup(*group, *c), (Vec2{155, 30}));
    // The final 20 is the two gaps of 10; the right padding is 0.
    EXPECT_EQ(row->PreferredWidth(), 5 + 50 + 80 + 30 + 20);
}

}  // namespace
