// A* with a lazy binary heap: a node whose g drops is pushed again under its first order, and entries
// left behind (closed node, or a g above the node's current one) are skipped when they surface.
#include "Plinko/PlinkoPathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>

namespace plinko {
namespace {

constexpr int kUnreached = std::numeric_limits<int>::max();
constexpr uint32_t kNotOpened = std::numeric_limits<uint32_t>::max();

struct Step {
    int dx;
    int dy;
};

// The order neighbours are relaxed in decides which of equal paths is found.
constexpr Step kSteps[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

}  // namespace

PlinkoPathFinder::PlinkoPathFinder(const PlinkoGrid& grid, const PlinkoClearance& clearance)
    : grid_(grid), clearance_(clearance) {}

// This is the exact cost on an empty grid: offsets 5 and 2 give 3 * 1000 + 2 * 1414 = 5828. It
// never overestimates, nor falls by more than a step costs, so a node's g is final once closed and
// CanStep may refuse closed nodes.
int PlinkoPathFinder::Heuristic(GridNode a, GridNode b) {
    int dx = std::abs(a.x - b.x);
    int dy = std::abs(a.y - b.y);
    return kStraightCost * (std::max(dx, dy) - std::min(dx, dy)) + kDiagonalCost * std::min(dx, dy);
}

void PlinkoPathFinder::ResetSearch() {
    auto count = static_cast<size_t>(grid_.NodeCount());
    gScore_.assign(count, kUnreached);
    parent_.assign(count, -1);
    openOrder_.assign(count, kNotOpened);
    closed_.assign(count, 0);
    // A search that reached its target can leave entries in the heap, which must not leak into the
    // next one.
    open_.clear();
}

bool PlinkoPathFinder::CanStep(GridNode from, int dx, int dy) const {
    GridNode to{from.x + dx, from.y + dy};
    if (!grid_.Contains(to) || grid_.Blocked(to) || closed_[grid_.Index(to)]) return false;
    // A diagonal step may not cut the corner of a blocked node.
    if (dx != 0 && dy != 0) {
        // Both side nodes are in the grid whenever from and to are, so they need no Contains test.
        return !grid_.Blocked({from.x + dx, from.y}) && !grid_.Blocked({from.x, from.y + dy});
    }
    return true;
}

std::vector<GridNode> PlinkoPathFinder::FindNodePath(GridNode s, GridNode t) {
    if (!grid_.Contains(s) || !grid_.Contains(t) || grid_.Blocked(s) || grid_.Blocked(t)) return {};
    ResetSearch();
    uint32_t nextOrder = 0;
    auto push = [&](int node, GridNode at, int g) {
        if (openOrder_[node] == kNotOpened) openOrder_[node] = nextOrder++;
        // f never goes below 0, so (f, order) orders the same as the packed key.
        auto f = static_cast<uint64_t>(g + Heuristic(at, t));
        // Packing lets f decide first: f 5828 with order 9 sorts before 5829 with order 0, and
        // equal f falls to the lower order.
        open_.push_back({f << 32 | openOrder_[node], node, g});
        std::push_heap(open_.begin(), open_.end(), std::greater<>());
    };
    int start = grid_.Index(s);
    gScore_[start] = 0;
    push(start, s, 0);

    while (!open_.empty()) {
        // pop_heap moves the least key to the back, where it is then read; its comparator must
        // match the one in push.
        std::pop_heap(open_.begin(), open_.end(), std::greater<>());
        OpenEntry entry = open_.back();
        open_.pop_back();
        if (closed_[entry.node] || entry.g != gScore_[entry.node]) continue;
        closed_[entry.node] = 1;
        GridNode current = grid_.NodeAt(entry.node);
        // Tested on removal, not when t is first reached, since a cheaper route may turn up while
        // t waits in the heap. When s equals t, the result is that single node.
        if (current == t) return Reconstruct(t);

        for (Step step : kSteps) {
            if (!CanStep(current, step.dx, step.dy)) continue;
            GridNode next{current.x + step.dx, current.y + step.dy};
            int n = grid_.Index(next);
            int g = entry.g + (step.dx != 0 && step.dy != 0 ? kDiagonalCost : kStraightCost);
            // On equal cost the earlier parent stays, so expansion order and kSteps settle ties.
            if (g >= gScore_[n]) continue;
            gScore_[n] = g;
            parent_[n] = entry.node;
            push(n, next, g);
        }
    }
    return {};
}

std::vector<GridNode> PlinkoPathFinder::Reconstruct(GridNode t) const {
    std::vector<GridNode> nodes;
    // The start's parent stays -1, since no route back to it can beat its g of 0, and that ends
    // the walk.
    for (int i = grid_.Index(t); i >= 0; i = parent_[i]) nodes.push_back(grid_.NodeAt(i));
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

std::optional<std::vector<PlinkoPoint>> PlinkoPathFinder::FindPath(PlinkoPoint start, PlinkoPoint target) {
    GridNode s = grid_.NearestFreeNode(start);
    GridNode t = grid_.NearestFreeNode(target);
    if (!s.IsValid() || !t.IsValid()) return std::nullopt;
    std::vector<GridNode> nodes = FindNodePath(s, t);
    if (nodes.empty()) return std::nullopt;
    auto joined = JoinEnds(nodes, start, target);
    if (!joined) return std::nullopt;
    return SmoothPath(*joined);
}

std::optional<std::vector<PlinkoPoint>> PlinkoPathFinder::JoinEnds(const std::vector<GridNode>& nodes,
                                                                   PlinkoPoint start,
                                                                   PlinkoPoint target) const {
    std::vector<PlinkoPoint> points;
    points.reserve(nodes.size() + 2);
    PlinkoPoint first = grid_.NodePoint(nodes.front());
    // The start may be dropped because the ball can be placed at the first node instead, but a
    // target that cannot be joined fails the whole path.
    if (clearance_.SegmentIsSafe(start, first)) points.push_back(start);
    for (GridNode n : nodes) points.push_back(grid_.NodePoint(n));
    if (!clearance_.SegmentIsSafe(points.back(), target)) return std::nullopt;
    points.push_back(target);
    return points;
}

std::vector<PlinkoPoint> PlinkoPathFinder::SmoothPath(const std::vector<PlinkoPoint>& path) const {
    if (path.size() <= 2) return path;
    std::vector<PlinkoPoint> result{path.front()};
    size_t last = path.size() - 1;
    size_t i = 0;
    while (i < last) {
        // The next point is the untested fallback that keeps the loop advancing. Between free
        // nodes it is clear: each point of a grid step lies within half a cell diagonal of one
        // end, and blocking pads obstacles by about that much.
        size_t j = i + 1;
        // Scanning back from the end makes the first hit the farthest: of points 0 to 4, if 0
        // reaches 2 but not 3 or 4, and 2 reaches 4, the result is 0, 2, 4.
        for (size_t candidate = last; candidate >= i + 2; --candidate) {
            if (clearance_.SegmentIsSafe(path[i], path[candidate])) {
                j = candidate;
                break;
            }
        }
        result.push_back(path[j]);
        i = j;
    }
    return result;
}

}  // namespace plinko
