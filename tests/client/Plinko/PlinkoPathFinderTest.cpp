#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "Plinko/PlinkoClearance.h"
#include "Plinko/PlinkoGrid.h"
#include "Plinko/PlinkoPathFinder.h"
#include "client/Plinko/PlinkoPrinters.h"

using namespace plinko;

namespace {

// A board of 7 x 5 nodes (ball radius 1, cell 6: nodes at x = 1, 7 ... 37 and y = 1, 7 ... 25) with one
// peg on node (3, 2) that blocks it and its four straight neighbours: around it above and below cost
// the same.
struct PlusField {
    PlinkoClearance clearance{PlinkoRect{0.f, 0.f, 38.f, 26.f}, 1.f, {PlinkoPeg{{19.f, 13.f}, 1.f}}, 2.f};
    PlinkoGrid grid = *PlinkoGrid::Build(clearance, 6.f);
};

// The search as first written: a plain open list scanned in full for its least f (computed from the
// current g), the earliest entry winning ties, membership tested by a scan.
std::vector<GridNode> ListSearch(const PlinkoGrid& grid, GridNode s, GridNode t) {
    const int count = grid.NodeCount();
    std::vector<int> g(count, std::numeric_limits<int>::max()), parent(count, -1);
    std::vector<bool> closed(count, false);
    std::vector<GridNode> open{s};
    g[grid.Index(s)] = 0;
    const int steps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    while (!open.empty()) {
        size_t best = 0;
        for (size_t k = 1; k < open.size(); ++k) {
            auto f = [&](GridNode n) { return g[grid.Index(n)] + PlinkoPathFinder::Heuristic(n, t); };
            if (f(open[k]) < f(open[best])) best = k;
        }
        GridNode current = open[best];
        open.erase(open.begin() + static_cast<long>(best));
        if (closed[grid.Index(current)]) continue;
        closed[grid.Index(current)] = true;
        if (current == t) {
            std::vector<GridNode> path;
            for (int i = grid.Index(t); i >= 0; i = parent[i]) path.push_back(grid.NodeAt(i));
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (auto [dx, dy] : steps) {
            GridNode next{current.x + dx, current.y + dy};
            if (!grid.Contains(next) || grid.Blocked(next) || closed[grid.Index(next)]) continue;
            if (dx != 0 && dy != 0 &&
                (grid.Blocked({current.x + dx, current.y}) || grid.Blocked({current.x, current.y + dy})))
                continue;
            int cost = g[grid.Index(current)] + (dx != 0 && dy != 0 ? 1414 : 1000);
            if (cost >= g[grid.Index(next)]) continue;
            g[grid.Index(next)] = cost;
            parent[grid.Index(next)] = grid.Index(current);
            if (std::find(open.begin(), open.end(), next) == open.end()) open.push_back(next);
        }
    }
    return {};
}

}  // namespace

TEST(PlinkoPathFinder, HeuristicIsOctileInIntegerCosts) {
    EXPECT_EQ(PlinkoPathFinder::Heuristic({0, 0}, {0, 0}), 0);
    EXPECT_EQ(PlinkoPathFinder::Heuristic({0, 0}, {3, 0}), 3000);
    EXPECT_EQ(PlinkoPathFinder::Heuristic({5, 1}, {2, 3}), 1000 + 2 * 1414);
}

TEST(PlinkoPathFinder, EqualDetoursAreSettledByTheTieOrder) {
    PlusField field;
    ASSERT_EQ(field.grid.Width(), 7);
    ASSERT_EQ(field.grid.Height(), 5);
    ASSERT_TRUE(field.grid.Blocked({3, 2}) && field.grid.Blocked({2, 2}) && field.grid.Blocked({3, 1}));
    ASSERT_FALSE(field.grid.Blocked({2, 1}));

    PlinkoPathFinder finder(field.grid, field.clearance);
    // Each pair has a mirror route of the same cost on the other side of the peg. The first is settled
    // by the order neighbours are relaxed in, the second by which of equal open entries comes first.
    EXPECT_EQ(finder.FindNodePath({0, 2}, {6, 2}),
              (std::vector<GridNode>{{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 2}}));
    EXPECT_EQ(
        finder.FindNodePath({0, 0}, {6, 4}),
        (std::vector<GridNode>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {5, 2}, {5, 3}, {6, 4}}));
}

// The heap must expand nodes in exactly the order of the plain list it replaces.
TEST(PlinkoPathFinder, HeapSearchFindsTheSameNodesAsTheListSearch) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coordinate(0.f, 120.f);
    int compared = 0;
    for (int field = 0; field < 40; ++field) {
        std::vector<PlinkoPeg> pegs;
        for (int k = 0; k < 25; ++k) pegs.push_back({{coordinate(rng), coordinate(rng)}, 2.f});
        PlinkoClearance clearance(PlinkoRect{0.f, 0.f, 120.f, 120.f}, 2.f, pegs, 2.f);
        PlinkoGrid grid = *PlinkoGrid::Build(clearance, 4.f);
        PlinkoPathFinder finder(grid, clearance);
        for (int pair = 0; pair < 5; ++pair) {
            GridNode s = grid.NearestFreeNode({coordinate(rng), coordinate(rng)});
            GridNode t = grid.NearestFreeNode({coordinate(rng), coordinate(rng)});
            if (!s.IsValid() || !t.IsValid()) continue;
            ASSERT_EQ(finder.FindNodePath(s, t), ListSearch(grid, s, t))
                << "field " << field << " pair " << pair;
            ++compared;
        }
    }
    EXPECT_GT(compared, 150);
}
