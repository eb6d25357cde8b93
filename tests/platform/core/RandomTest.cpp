/*
 * Checks that Random is repeatable for a given seed and that its integer, float and unit draws
 * respect their bounds.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

using platform::Random;

namespace {

// Mixes the three kinds of draw, 150 values in all, so a change in how far any one of them
// advances the generator shifts the values after it.
std::vector<float> Draws(Random& random) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(random.Range(0, 1000)));
        out.push_back(random.Range(0.02f, 0.08f));
        out.push_back(random.Value());
    }
    return out;
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(1234), b(1234), c(99);
    auto first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));
    // Reseeding a used generator must restart the sequence, with nothing left over from the 150
    // draws already made.
    c.Seed(1234);
    EXPECT_EQ(first, Draws(c));
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int n = random.Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        seen.insert(n);
        float f = random.Range(0.02f, 0.09f);
        ASSERT_GE(f, 0.02f);
        ASSERT_LE(f, 0.09f);
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(seen.size(), 3u);  // the maximum is excluded, every other value comes up
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
