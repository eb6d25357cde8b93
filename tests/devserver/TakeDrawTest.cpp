/*
 * Checks the draw function over long runs of rounds without a server. The result is a pure
 * function of seed, game code, rules and round, so the tests call it twice for the same round and
 * compare. The history is checked against single draws of the rounds it should cover.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "devserver/TakeDraw.h"
#include "devserver/TakeGameCatalog.h"

using devserver::TakeDraw;

TEST(TakeDraw, EachRoundHasOneResultInRangeWithABonusNowAndThen) {
    devserver::TakeGameCatalog catalog;
    for (const char* code : {"G-19", "G-20", "G-22", "G-18", "G-10", "G-9", "G-21"}) {
        const auto& rules = catalog.Find(code);
        std::set<int> numbers;
        int bonusRounds = 0;
        constexpr int kRounds = 3000;
        for (int64_t round = 0; round < kRounds; ++round) {
            auto result = TakeDraw::Of(7, code, rules, round);
            ASSERT_GE(result.number, 0) << code;
            ASSERT_LT(result.number, rules.outcomes) << code;
            numbers.insert(result.number);
            if (result.bonus != 1) {
                ++bonusRounds;
                EXPECT_NE(std::ranges::find(rules.bonuses, result.bonus), rules.bonuses.end()) << code;
            }
            auto again = TakeDraw::Of(7, code, rules, round);
            ASSERT_EQ(again.number, result.number);
            ASSERT_EQ(again.bonus, result.bonus);
        }
        // With up to 38 outcomes, 3000 rounds are plenty to see each number. A game with 1000
        // outcomes would be expected to miss some 50 of them, so it is left out.
        if (rules.outcomes <= 38) {
            EXPECT_EQ(numbers.size(), static_cast<size_t>(rules.outcomes)) << code;
        }
        // Bounds the share of bonus rounds loosely: more than 150 and fewer than 500 of the 3000.
        EXPECT_GT(bonusRounds, kRounds / 20) << code;
        EXPECT_LT(bonusRounds, kRounds / 6) << code;
    }
}

TEST(TakeDraw, HistoryIsTheLastRoundsNewestFirstAndTheSeedChangesThem) {
    devserver::TakeGameCatalog catalog;
    const auto& rules = catalog.Find("G-19");
    auto history = TakeDraw::History(1, "G-19", rules, 500);
    ASSERT_EQ(history.numbers.size(), 12u);
    EXPECT_EQ(history.numbers[0], TakeDraw::Of(1, "G-19", rules, 500).number);
    // Index i stands for round 500 - i, so the twelfth entry is round 489 and the bonus at index 3
    // is round 497.
    EXPECT_EQ(history.numbers[11], TakeDraw::Of(1, "G-19", rules, 489).number);
    EXPECT_EQ(history.bonuses[3], TakeDraw::Of(1, "G-19", rules, 497).bonus);
    EXPECT_NE(history.numbers, TakeDraw::History(2, "G-19", rules, 500).numbers);
    EXPECT_NE(history.numbers, TakeDraw::History(1, "G-20", catalog.Find("G-20"), 500).numbers);
}
