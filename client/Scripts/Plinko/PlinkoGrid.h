// The search grid laid over the board for one drop: node positions, which nodes the ball may not use,
// and the free node nearest to a point. Knows nothing of the search itself.
#pragma once

#include <optional>
#include <vector>

#include "Plinko/GridNode.h"
#include "Plinko/PlinkoClearance.h"
#include "Plinko/PlinkoPoint.h"

namespace plinko {

class PlinkoGrid {
public:
    // A node is blocked when a ball at it would come within half a cell's diagonal of an obstacle.
    static constexpr float kBlockPaddingPerCell = 0.7072f;

    // Nodes every cellSize from the board's lower left corner inset by the ball's radius;
    // nullopt when fewer than two fit across or down.
    static std::optional<PlinkoGrid> Build(const PlinkoClearance& clearance, float cellSize);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Left() const { return left_; }
    float Bottom() const { return bottom_; }
    float CellSize() const { return cellSize_; }
    int NodeCount() const { return width_ * height_; }

    bool Contains(GridNode n) const { return n.x >= 0 && n.y >= 0 && n.x < width_ && n.y < height_; }
    int Index(GridNode n) const { return n.y * width_ + n.x; }
    GridNode NodeAt(int index) const { return {index % width_, index / width_}; }
    // Only for nodes the grid contains.
    bool Blocked(GridNode n) const { return blocked_[Index(n)] != 0; }
    PlinkoPoint NodePoint(GridNode n) const;

    // The free node nearest to p in the first square ring around p's cell that has one (equal distances:
    // smaller x, then smaller y); (-1, -1) when none lies within the ball's radius plus three cells.
    GridNode NearestFreeNode(PlinkoPoint p) const;

private:
    struct NodeSpan {
        int first;
        int last;
    };

    PlinkoGrid(float left, float bottom, float cellSize, int width, int height, float ballRadius);
    void MarkBlocked(const PlinkoClearance& clearance, float padding);
    NodeSpan SpanAround(float low, float high, float origin, int count) const;

    float left_;
    float bottom_;
    float cellSize_;
    int width_;
    int height_;
    float ballRadius_;
    std::vector<char> blocked_;
};

}  // namespace plinko
