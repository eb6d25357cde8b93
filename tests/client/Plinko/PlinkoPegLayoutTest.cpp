/*
 * Checks the peg coordinates that PlinkoPegLayout computes, both returned by Layout() and written
 * into a caller's container by GeneratePegs(), with no scene involved. Pegs come row by row from
 * the top, so fixed indices can stand for known pegs.
 */
#include <gtest/gtest.h>

#include "Plinko/PlinkoPegLayout.h"

using namespace plinko;

TEST(PlinkoPegLayout, DefaultFieldIsThirteenCentredRows) {
    // Row r, counted from 0, has r + 1 pegs: 13 * 14 / 2 = 91 in all, with the last row starting
    // at index 78.
    std::vector<PlinkoPoint> pegs = PlinkoPegLayout{}.Layout();
    ASSERT_EQ(pegs.size(), 91u);
    EXPECT_EQ(pegs.front(), (PlinkoPoint{0.f, -30.f}));
    EXPECT_EQ(pegs[1], (PlinkoPoint{-15.f, -60.f}));
    EXPECT_EQ(pegs[2], (PlinkoPoint{15.f, -60.f}));
    // The last row: 13 pegs at y = -390 from -180 to 180, 30 apart.
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(pegs[78 + i], (PlinkoPoint{-180.f + 30.f * i, -390.f})) << i;
    }
}

TEST(PlinkoPegLayout, RerunReplacesTheFieldAndZeroRowsEmptiesIt) {
    std::vector<PlinkoPoint> container{{1.f, 2.f}};
    PlinkoPegLayout layout;
    layout.GeneratePegs(container);
    layout.GeneratePegs(container);
    EXPECT_EQ(container.size(), 91u);

    layout.rows = 0;
    layout.GeneratePegs(container);
    EXPECT_TRUE(container.empty());
}

TEST(PlinkoPegLayout, SpacingAndTopMoveEveryPeg) {
    PlinkoPegLayout layout{.rows = 3, .spacingX = 10.f, .spacingY = 20.f, .topY = 5.f};
    std::vector<PlinkoPoint> expected{{0.f, 5.f},     {-5.f, -15.f}, {5.f, -15.f},
                                      {-10.f, -35.f}, {0.f, -35.f},  {10.f, -35.f}};
    EXPECT_EQ(layout.Layout(), expected);
}
