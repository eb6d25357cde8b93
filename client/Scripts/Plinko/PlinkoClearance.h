// Whether the ball fits: at a point, along a segment and along a polyline, against the pegs of one drop.
// Owns the obstacles (pegs grown by ball radius and padding) and a bucket index over them, which only
// narrows which obstacles are tested; every answer is the same as testing all of them.
#pragma once

#include <vector>

#include "Plinko/CircleObstacle.h"
#include "Plinko/PlinkoPeg.h"
#include "Plinko/PlinkoPoint.h"
#include "Plinko/PlinkoRect.h"

namespace plinko {

class PlinkoClearance {
public:
    // Obstacles in peg order, each of radius ballRadius + peg radius + clearancePadding.
    PlinkoClearance(PlinkoRect board, float ballRadius, const std::vector<PlinkoPeg>& pegs,
                    float clearancePadding);

    const std::vector<CircleObstacle>& Obstacles() const { return obstacles_; }
    PlinkoRect Board() const { return board_; }
    float BallRadius() const { return ballRadius_; }

    // The ball lies wholly on the board (bounds included).
    bool InsideBoard(PlinkoPoint p) const;
    // Off the board (bounds excluded) or within some obstacle grown by extraPadding.
    bool PointBlocked(PlinkoPoint p, float extraPadding) const;
    // The parts of PointBlocked, for callers that test many points at once.
    bool OffBoard(PlinkoPoint p) const { return OffBoardX(p.x) || OffBoardY(p.y); }
    bool OffBoardX(float x) const { return x < board_.xMin + ballRadius_ || x > board_.XMax() - ballRadius_; }
    bool OffBoardY(float y) const { return y < board_.yMin + ballRadius_ || y > board_.YMax() - ballRadius_; }
    static bool Reaches(const CircleObstacle& o, PlinkoPoint p, float extraPadding) {
        float reach = o.radius + extraPadding;
        return (p - o.center).SqrMagnitude() < reach * reach;
    }
    // Both ends on the board and no obstacle reaching strictly over the segment; touching is safe.
    bool SegmentIsSafe(PlinkoPoint a, PlinkoPoint b) const;
    // At least two points and every segment between consecutive points safe.
    bool ValidatePath(const std::vector<PlinkoPoint>& path) const;

    static float DistanceToSegment(PlinkoPoint p, PlinkoPoint a, PlinkoPoint b);

private:
    struct Span {
        int first = 0;
        int last = -1;
    };

    void BuildIndex();
    Span BucketSpan(float low, float high, float origin, int count) const;
    // Calls test(obstacle) for every obstacle whose centre may lie in [x0, x1] x [y0, y1] grown by the
    // largest radius; stops and returns true at the first call that returns true.
    template <class Test>
    bool AnyObstacleNear(float x0, float y0, float x1, float y1, Test test) const;

    PlinkoRect board_;
    float ballRadius_;
    std::vector<CircleObstacle> obstacles_;
    float maxRadius_ = 0.f;
    float bucketSize_ = 1.f;
    float originX_ = 0.f;
    float originY_ = 0.f;
    int bucketsX_ = 0;
    int bucketsY_ = 0;
    std::vector<int> bucketStart_;  // obstacles of bucket b are bucketItems_[bucketStart_[b] .. [b + 1])
    std::vector<int> bucketItems_;
};

}  // namespace plinko
