// Builds the grid of one drop and answers node questions.
#include "Plinko/PlinkoGrid.h"

#include <algorithm>
#include <cmath>

namespace plinko {
namespace {

// Nodes that fit between first and last at the given spacing, or 0 when not even two would.
int NodesAcross(float first, float last, float cellSize) {
    float steps = std::floor((last - first) / cellSize);
    if (!(steps >= 1.f)) return 0;
    return static_cast<int>(steps) + 1;
}

}  // namespace

PlinkoGrid::PlinkoGrid(float left, float bottom, float cellSize, int width, int height, float ballRadius)
    : left_(left),
      bottom_(bottom),
      cellSize_(cellSize),
      width_(width),
      height_(height),
      ballRadius_(ballRadius),
      blocked_(static_cast<size_t>(width) * height, 0) {}

std::optional<PlinkoGrid> PlinkoGrid::Build(const PlinkoClearance& clearance, float cellSize) {
    PlinkoRect board = clearance.Board();
    float r = clearance.BallRadius();
    float left = board.xMin + r;
    float bottom = board.yMin + r;
    int width = NodesAcross(left, board.XMax() - r, cellSize);
    int height = NodesAcross(bottom, board.YMax() - r, cellSize);
    if (width < 2 || height < 2) return std::nullopt;

    PlinkoGrid grid(left, bottom, cellSize, width, height, r);
    grid.MarkBlocked(clearance, cellSize * kBlockPaddingPerCell);
    return grid;
}

// The same answer as PointBlocked at every node, found from each obstacle's few nearby nodes instead
// of from each node's nearby obstacles.
void PlinkoGrid::MarkBlocked(const PlinkoClearance& clearance, float padding) {
    // Off the board is a test of x or of y alone, so it is made once per column and once per row.
    std::vector<char> columnOff(width_), rowOff(height_);
    for (int x = 0; x < width_; ++x) columnOff[x] = clearance.OffBoardX(NodePoint({x, 0}).x);
    for (int y = 0; y < height_; ++y) rowOff[y] = clearance.OffBoardY(NodePoint({0, y}).y);
    for (int i = 0; i < NodeCount(); ++i) {
        GridNode n = NodeAt(i);
        blocked_[i] = columnOff[n.x] || rowOff[n.y] ? 1 : 0;
    }
    for (const CircleObstacle& o : clearance.Obstacles()) {
        float reach = o.radius + padding;
        // An obstacle that measures as NaN or infinite reaches no node.
        if (!std::isfinite(o.center.x) || !std::isfinite(o.center.y) || !(reach >= 0.f)) continue;
        NodeSpan xs = SpanAround(o.center.x - reach, o.center.x + reach, left_, width_);
        NodeSpan ys = SpanAround(o.center.y - reach, o.center.y + reach, bottom_, height_);
        for (int y = ys.first; y <= ys.last; ++y) {
            for (int x = xs.first; x <= xs.last; ++x) {
                GridNode n{x, y};
                if (PlinkoClearance::Reaches(o, NodePoint(n), padding)) blocked_[Index(n)] = 1;
            }
        }
    }
}

// Nodes whose coordinate may lie in [low, high], with one node of slack for rounding.
PlinkoGrid::NodeSpan PlinkoGrid::SpanAround(float low, float high, float origin, int count) const {
    float edge = static_cast<float>(count);
    float a = std::clamp((low - origin) / cellSize_, -2.f, edge + 1.f);
    float b = std::clamp((high - origin) / cellSize_, -2.f, edge + 1.f);
    return {std::max(0, static_cast<int>(std::floor(a)) - 1),
            std::min(count - 1, static_cast<int>(std::ceil(b)) + 1)};
}

PlinkoPoint PlinkoGrid::NodePoint(GridNode n) const {
    return {left_ + cellSize_ * static_cast<float>(n.x), bottom_ + cellSize_ * static_cast<float>(n.y)};
}

GridNode PlinkoGrid::NearestFreeNode(PlinkoPoint p) const {
    // nearbyint rounds halves to the even integer under the default rounding mode.
    int cx = static_cast<int>(std::nearbyint((p.x - left_) / cellSize_));
    int cy = static_cast<int>(std::nearbyint((p.y - bottom_) / cellSize_));
    int lastRing = static_cast<int>(std::ceil(ballRadius_ / cellSize_)) + 3;
    for (int ring = 0; ring <= lastRing; ++ring) {
        GridNode best;
        float bestDistance = 0.f;
        for (int x = cx - ring; x <= cx + ring; ++x) {
            for (int y = cy - ring; y <= cy + ring; ++y) {
                GridNode n{x, y};
                if (!Contains(n) || Blocked(n)) continue;
                float distance = std::sqrt((NodePoint(n) - p).SqrMagnitude());
                if (!best.IsValid() || distance < bestDistance) {
                    best = n;
                    bestDistance = distance;
                }
            }
        }
        if (best.IsValid()) return best;
    }
    return {};
}

}  // namespace plinko
