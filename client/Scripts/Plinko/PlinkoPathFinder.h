// The ball's way through the pegs: A* over the grid with integer costs (1000 straight, 1414 diagonal),
// then the exact start and target joined on and the path straightened where segments stay clear.
// The open list is a binary heap keyed by (f, order of first entry), which expands nodes in the same
// order as a plain list scanned for its least f with the earliest entry winning ties.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Plinko/GridNode.h"
#include "Plinko/PlinkoClearance.h"
#include "Plinko/PlinkoGrid.h"
#include "Plinko/PlinkoPoint.h"

namespace plinko {

class PlinkoPathFinder {
public:
    static constexpr int kStraightCost = 1000;
    static constexpr int kDiagonalCost = 1414;

    // Both must outlive the finder.
    PlinkoPathFinder(const PlinkoGrid& grid, const PlinkoClearance& clearance);

    // Octile distance in the search's integer costs.
    static int Heuristic(GridNode a, GridNode b);

    // Nodes from s to t, both included; empty when t cannot be reached or either is not a free node.
    std::vector<GridNode> FindNodePath(GridNode s, GridNode t);

    // Straightened points from start (or, when the way from start to its nearest node is not clear,
    // from that node) to the exact target; nullopt when there is no safe way.
    std::optional<std::vector<PlinkoPoint>> FindPath(PlinkoPoint start, PlinkoPoint target);

    // Keeps the first and last points; from each kept point jumps to the farthest later point that a
    // clear segment reaches, or else to the next point.
    std::vector<PlinkoPoint> SmoothPath(const std::vector<PlinkoPoint>& path) const;

private:
    struct OpenEntry {
        uint64_t key;  // f in the high half, the order the node first entered the open list in the low
        int node;
        int g;  // the node's g when pushed; a lower g since makes the entry stale
        bool operator>(const OpenEntry& o) const { return key > o.key; }
    };

    void ResetSearch();
    bool CanStep(GridNode from, int dx, int dy) const;
    std::vector<GridNode> Reconstruct(GridNode t) const;
    std::optional<std::vector<PlinkoPoint>> JoinEnds(const std::vector<GridNode>& nodes, PlinkoPoint start,
                                                     PlinkoPoint target) const;

    const PlinkoGrid& grid_;
    const PlinkoClearance& clearance_;
    std::vector<int> gScore_;
    std::vector<int> parent_;
    std::vector<uint32_t> openOrder_;  // kNotOpened until the node first enters the open list
    std::vector<char> closed_;
    std::vector<OpenEntry> open_;  // a min-heap on (f, order); kept between searches for its storage
};

}  // namespace plinko
