// Clearance tests of one drop; the bucket index keeps them local on boards with many pegs.
#include "Plinko/PlinkoClearance.h"

#include <algorithm>
#include <cmath>

namespace plinko {
namespace {

// Buckets per axis at most, so far-flung pegs cannot make the index huge.
constexpr int kMaxBucketsPerAxis = 256;

}  // namespace

PlinkoClearance::PlinkoClearance(PlinkoRect board, float ballRadius, const std::vector<PlinkoPeg>& pegs,
                                 float clearancePadding)
    : board_(board), ballRadius_(ballRadius) {
    obstacles_.reserve(pegs.size());
    for (const PlinkoPeg& peg : pegs) {
        // Growing the peg by the ball's radius lets later tests treat the ball as a point: with
        // ball radius 3, peg radius 5 and padding 2, its centre must stay at least 10 from the
        // peg's.
        obstacles_.push_back({peg.center, ballRadius + peg.radius + clearancePadding});
    }
    BuildIndex();
}

// A counting sort of obstacle numbers by bucket. With no obstacles it returns before the bucket
// arrays are filled, so AnyObstacleNear repeats the empty test before reading them.
void PlinkoClearance::BuildIndex() {
    if (obstacles_.empty()) return;
    bool measurable = true;
    float minX = obstacles_[0].center.x, maxX = minX;
    float minY = obstacles_[0].center.y, maxY = minY;
    for (const CircleObstacle& o : obstacles_) {
        measurable =
            measurable && std::isfinite(o.center.x) && std::isfinite(o.center.y) && std::isfinite(o.radius);
        minX = std::min(minX, o.center.x);
        maxX = std::max(maxX, o.center.x);
        minY = std::min(minY, o.center.y);
        maxY = std::max(maxY, o.center.y);
        maxRadius_ = std::max(maxRadius_, o.radius);
    }
    bucketsX_ = bucketsY_ = 1;
    // Converting NaN or infinity to int is undefined, so one unmeasurable peg leaves a single
    // bucket, for which no coordinate is converted.
    if (measurable) {
        float extent = std::max(maxX - minX, maxY - minY);
        // The 1 keeps the divisor above zero when all radii are 0 and all centres coincide.
        // Largest radius 10 and extent 360 give max(20, 1.4, 1) = 20, hence 360 / 20 + 1 = 19
        // buckets.
        bucketSize_ = std::max({2.f * maxRadius_, extent / kMaxBucketsPerAxis, 1.f});
        originX_ = minX;
        originY_ = minY;
        bucketsX_ = std::min(kMaxBucketsPerAxis, static_cast<int>((maxX - minX) / bucketSize_) + 1);
        bucketsY_ = std::min(kMaxBucketsPerAxis, static_cast<int>((maxY - minY) / bucketSize_) + 1);
    }
    // With one bucket (unmeasurable pegs included) every obstacle is tested.
    auto bucketOf = [this](const CircleObstacle& o) {
        if (bucketsX_ == 1 && bucketsY_ == 1) return 0;
        int bx = std::clamp(static_cast<int>((o.center.x - originX_) / bucketSize_), 0, bucketsX_ - 1);
        int by = std::clamp(static_cast<int>((o.center.y - originY_) / bucketSize_), 0, bucketsY_ - 1);
        return by * bucketsX_ + bx;
    };
    bucketStart_.assign(static_cast<size_t>(bucketsX_) * bucketsY_ + 1, 0);
    // Counts go one place up so that the running sum turns them into starts: buckets holding 2, 0
    // and 1 obstacles give 0, 2, 2, 3. Only the copy in fill advances, leaving bucketStart_ intact
    // for lookups.
    for (const CircleObstacle& o : obstacles_) ++bucketStart_[bucketOf(o) + 1];
    for (size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
    bucketItems_.assign(obstacles_.size(), 0);
    std::vector<int> fill(bucketStart_.begin(), bucketStart_.end() - 1);
    for (int i = 0; i < static_cast<int>(obstacles_.size()); ++i)
        bucketItems_[fill[bucketOf(obstacles_[i])]++] = i;
}

PlinkoClearance::Span PlinkoClearance::BucketSpan(float low, float high, float origin, int count) const {
    if (count == 1) return {0, 0};
    float a = (low - origin) / bucketSize_;
    float b = (high - origin) / bucketSize_;
    if (!(a <= b)) return {0, count - 1};  // NaN in the query: test everything
    // One bucket of slack on each side absorbs rounding at bucket edges and the clamp of the last bucket.
    float edge = static_cast<float>(count) + 1.f;
    // Clamping before the casts keeps huge or infinite queries within int range, yet a query far
    // outside still comes out empty: with 10 buckets, two ends beyond the top become 11, giving
    // first 10 and last 9.
    a = std::clamp(a, -2.f, edge);
    b = std::clamp(b, -2.f, edge);
    int first = std::max(0, static_cast<int>(std::floor(a)) - 1);
    int last = std::min(count - 1, static_cast<int>(std::floor(b)) + 1);
    return {first, last};
}

template <class Test>
bool PlinkoClearance::AnyObstacleNear(float x0, float y0, float x1, float y1, Test test) const {
    if (obstacles_.empty()) return false;
    // Obstacles are filed by centre alone, so the box is widened to find a peg centred outside it
    // that reaches in.
    Span xs = BucketSpan(x0 - maxRadius_, x1 + maxRadius_, originX_, bucketsX_);
    Span ys = BucketSpan(y0 - maxRadius_, y1 + maxRadius_, originY_, bucketsY_);
    for (int by = ys.first; by <= ys.last; ++by) {
        for (int bx = xs.first; bx <= xs.last; ++bx) {
            int bucket = by * bucketsX_ + bx;
            for (int k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) {
                if (test(obstacles_[bucketItems_[k]])) return true;
            }
        }
    }
    return false;
}

bool PlinkoClearance::InsideBoard(PlinkoPoint p) const {
    return p.x >= board_.xMin + ballRadius_ && p.x <= board_.XMax() - ballRadius_ &&
           p.y >= board_.yMin + ballRadius_ && p.y <= board_.YMax() - ballRadius_;
}

bool PlinkoClearance::PointBlocked(PlinkoPoint p, float extraPadding) const {
    if (OffBoard(p)) return true;
    return AnyObstacleNear(p.x, p.y, p.x, p.y,
                           [&](const CircleObstacle& o) { return Reaches(o, p, extraPadding); });
}

bool PlinkoClearance::SegmentIsSafe(PlinkoPoint a, PlinkoPoint b) const {
    if (!InsideBoard(a) || !InsideBoard(b)) return false;
    // The board is convex, so with both ends inside the ball stays on it all along and only pegs
    // remain to be tested.
    bool crossed = AnyObstacleNear(
        std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
        [&](const CircleObstacle& o) { return o.radius > DistanceToSegment(o.center, a, b); });
    return !crossed;
}

bool PlinkoClearance::ValidatePath(const std::vector<PlinkoPoint>& path) const {
    if (path.size() < 2) return false;
    for (size_t k = 1; k < path.size(); ++k) {
        if (!SegmentIsSafe(path[k - 1], path[k])) return false;
    }
    return true;
}

float PlinkoClearance::DistanceToSegment(PlinkoPoint p, PlinkoPoint a, PlinkoPoint b) {
    PlinkoPoint d = b - a;
    float lengthSquared = d.SqrMagnitude();
    // Clamping u picks the nearer end when the projection falls beyond the segment: from (0, 0) to
    // (10, 0), the point (13, 4) has u = 1.3, cut to 1, and distance 5. A zero-length segment
    // measures from a instead of dividing by zero.
    float u = lengthSquared > 0.f ? std::clamp((p - a).Dot(d) / lengthSquared, 0.f, 1.f) : 0.f;
    return std::sqrt((p - (a + d * u)).SqrMagnitude());
}

}  // namespace plinko
