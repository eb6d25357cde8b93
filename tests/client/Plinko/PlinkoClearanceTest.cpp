#include <gtest/gtest.h>

#include <random>

#include "Plinko/PlinkoClearance.h"

using namespace plinko;

TEST(PlinkoClearance, TouchingIsSafeAndPassingOverIsNot) {
    PlinkoClearance clearance(PlinkoRect{0.f, 0.f, 100.f, 100.f}, 2.f, {PlinkoPeg{{50.f, 50.f}, 1.f}}, 2.f);
    ASSERT_FLOAT_EQ(clearance.Obstacles()[0].radius, 5.f);
    EXPECT_TRUE(clearance.SegmentIsSafe({10.f, 55.f}, {90.f, 55.f}));
    EXPECT_FALSE(clearance.SegmentIsSafe({10.f, 54.9f}, {90.f, 54.9f}));
    // The nearest point of a segment may be an end; a segment of no length is a point.
    EXPECT_FLOAT_EQ(PlinkoClearance::DistanceToSegment({0.f, 0.f}, {3.f, 4.f}, {9.f, 4.f}), 5.f);
    EXPECT_FLOAT_EQ(PlinkoClearance::DistanceToSegment({0.f, 0.f}, {3.f, 4.f}, {3.f, 4.f}), 5.f);
    // The ball may touch the board's edge but not cross it.
    EXPECT_TRUE(clearance.SegmentIsSafe({2.f, 2.f}, {2.f, 98.f}));
    EXPECT_FALSE(clearance.SegmentIsSafe({1.9f, 2.f}, {2.f, 98.f}));
    EXPECT_FALSE(clearance.PointBlocked({2.f, 2.f}, 0.f));
    EXPECT_TRUE(clearance.PointBlocked({50.f, 54.f}, 0.f));
    EXPECT_TRUE(clearance.PointBlocked({50.f, 56.f}, 1.5f));
    EXPECT_FALSE(clearance.ValidatePath({{10.f, 10.f}}));
}

// The bucket index may only narrow which pegs are tested, never change an answer.
TEST(PlinkoClearance, AnswersMatchTestingEveryPeg) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> onBoard(0.f, 200.f), radius(0.5f, 12.f);
    std::vector<PlinkoPeg> pegs;
    for (int k = 0; k < 300; ++k) pegs.push_back({{onBoard(rng), onBoard(rng)}, radius(rng)});
    pegs.push_back({{5000.f, -3000.f}, 1.f});  // one far away stretches the index to its bucket limit
    PlinkoClearance clearance(PlinkoRect{0.f, 0.f, 200.f, 200.f}, 3.f, pegs, 2.f);

    auto blockedByAny = [&](PlinkoPoint p, float pad) {
        for (const CircleObstacle& o : clearance.Obstacles()) {
            if ((p - o.center).SqrMagnitude() < (o.radius + pad) * (o.radius + pad)) return true;
        }
        return !clearance.InsideBoard(p);
    };
    auto crossedByAny = [&](PlinkoPoint a, PlinkoPoint b) {
        for (const CircleObstacle& o : clearance.Obstacles()) {
            if (o.radius > PlinkoClearance::DistanceToSegment(o.center, a, b)) return true;
        }
        return false;
    };
    for (int k = 0; k < 3000; ++k) {
        PlinkoPoint a{onBoard(rng), onBoard(rng)}, b{onBoard(rng), onBoard(rng)};
        if (k % 2 == 0) b = a + PlinkoPoint{radius(rng), -radius(rng)};  // short segments as well as long
        ASSERT_EQ(clearance.PointBlocked(a, 4.f), blockedByAny(a, 4.f)) << k;
        if (clearance.InsideBoard(a) && clearance.InsideBoard(b)) {
            ASSERT_EQ(clearance.SegmentIsSafe(a, b), !crossedByAny(a, b)) << k;
        }
    }
}
