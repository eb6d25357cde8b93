#include <gtest/gtest.h>

#include <random>

#include "Plinko/PlinkoClearance.h"
#include "Plinko/PlinkoGrid.h"
#include "client/Plinko/PlinkoPrinters.h"

using namespace plinko;

TEST(PlinkoGrid, NodesSpanTheBoardInsetByTheBallRadius) {
    PlinkoClearance clearance(PlinkoRect{-10.f, 20.f, 50.f, 31.f}, 2.f, {}, 2.f);
    PlinkoGrid grid = *PlinkoGrid::Build(clearance, 6.f);
    EXPECT_EQ(grid.Width(), 8);   // floor(46 / 6) + 1
    EXPECT_EQ(grid.Height(), 5);  // floor(27 / 6) + 1
    EXPECT_EQ(grid.NodePoint({0, 0}), (PlinkoPoint{-8.f, 22.f}));
    EXPECT_EQ(grid.NodePoint({7, 4}), (PlinkoPoint{34.f, 46.f}));

    PlinkoClearance narrow(PlinkoRect{0.f, 0.f, 9.f, 100.f}, 2.f, {}, 2.f);  // 2r + 5 wide
    EXPECT_FALSE(PlinkoGrid::Build(narrow, 6.f));
}

TEST(PlinkoGrid, NearestFreeNodeTakesTheFirstOfEqualNodesInScanOrder) {
    // 7 x 5 nodes at x = 1, 7 ... 37 and y = 1, 7 ... 25; the peg blocks node (3, 2) and its four
    // straight neighbours.
    PlinkoClearance clearance(PlinkoRect{0.f, 0.f, 38.f, 26.f}, 1.f, {PlinkoPeg{{19.f, 13.f}, 1.f}}, 2.f);
    PlinkoGrid grid = *PlinkoGrid::Build(clearance, 6.f);
    // (19, 13) is the blocked centre; its four diagonal neighbours are equally near, (2, 1) scans first.
    EXPECT_EQ(grid.NearestFreeNode({19.f, 13.f}), (GridNode{2, 1}));
    // Halves round to even: 2.5 cells becomes column 2, 3.5 becomes column 4.
    EXPECT_EQ(grid.NearestFreeNode({1.f + 6.f * 2.5f, 1.f}), (GridNode{2, 0}));
    EXPECT_EQ(grid.NearestFreeNode({1.f + 6.f * 3.5f, 1.f}), (GridNode{4, 0}));
}

// Blocked nodes are marked from each peg outwards; the result must be the point test at every node.
TEST(PlinkoGrid, BlockedNodesAreThoseThePointTestBlocks) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> coordinate(-20.f, 170.f), radius(0.5f, 9.f);
    std::vector<PlinkoPeg> pegs;
    for (int k = 0; k < 60; ++k) pegs.push_back({{coordinate(rng), coordinate(rng)}, radius(rng)});
    PlinkoClearance clearance(PlinkoRect{0.f, 0.f, 150.f, 140.f}, 2.5f, pegs, 2.f);
    for (float cell : {2.f, 3.7f, 6.f}) {
        PlinkoGrid grid = *PlinkoGrid::Build(clearance, cell);
        for (int i = 0; i < grid.NodeCount(); ++i) {
            GridNode n = grid.NodeAt(i);
            ASSERT_EQ(grid.Blocked(n), clearance.PointBlocked(grid.NodePoint(n), cell * 0.7072f))
                << "cell " << cell << " node " << n.x << ", " << n.y;
        }
    }
}
