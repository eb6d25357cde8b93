// The single-zero table the spin roulette and its server share: every outcome's win values add up to
// the fair 36 units per unit staked, whatever the stakes, and the call bets cover their wheel sectors.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <set>

#include "Roulette/RouletteCallBets.h"
#include "Roulette/RouletteTableBuilder.h"
#include "Roulette/WinValues.h"

namespace {

// A position covering k numbers pays 36 / k times its stake on each of them, so over all outcomes
// it returns 36 times the stake. For example, 10 on a column pays 30 on 12 numbers, which is 360.
// The sum therefore holds for any mix of stakes.
TEST(SingleZeroSpinTable, WinValuesAddUpToThirtySixTimesTheTotalBet) {
    const RouletteTable table = RouletteTableBuilder::European();
    ASSERT_EQ(table.PositionCount(), 156u);
    // The fixed seed repeats the same generator sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(156);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> stakes(table.PositionCount(), 0);
        const int spots = std::uniform_int_distribution<int>(1, 40)(random);
        for (int k = 0; k < spots; ++k) {
            // The same spot can be drawn twice, and the later stake then replaces the earlier one.
            // That is why the total is summed from the finished list and not counted up in this
            // loop.
            const size_t spot = std::uniform_int_distribution<size_t>(0, stakes.size() - 1)(random);
            stakes[spot] = std::uniform_int_distribution<int>(1, table.Position(spot).maxBet)(random);
        }
        const std::vector<int> wins = WinValues::Of(table, stakes);
        ASSERT_EQ(wins.size(), 37u);
        // The type of the start value decides the type std::accumulate sums in, so int64_t{0}
        // keeps both sums in 64 bits.
        const int64_t total = std::accumulate(stakes.begin(), stakes.end(), int64_t{0});
        EXPECT_EQ(std::accumulate(wins.begin(), wins.end(), int64_t{0}), 36 * total) << "round " << round;
    }
}

TEST(SingleZeroSpinTable, CallBetsCoverTheirSectorsOfTheWheel) {
    const RouletteTable table = RouletteTableBuilder::European();
    // Each entry holds the numbers covered and how many positions stake them. The count catches a
    // group that reaches the right numbers through extra or missing positions, which the set alone
    // would hide.
    const std::map<std::string, std::pair<std::set<int>, size_t>> expected{
        {"Voisins", {{22, 18, 29, 7, 28, 12, 35, 3, 26, 0, 32, 15, 19, 4, 21, 2, 25}, 9}},
        {"Tiers", {{27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33}, 6}},
        {"Orphelins", {{17, 34, 6, 1, 20, 14, 31, 9}, 5}},
        {"Zero", {{12, 35, 3, 26, 0, 32, 15}, 4}},
    };
    const std::vector<RouletteCallBet> bets = RouletteCallBets::SingleZero(table);
    ASSERT_EQ(bets.size(), expected.size());
    std::set<int> everyNumber;
    for (const RouletteCallBet& bet : bets) {
        std::set<int> covered;
        for (size_t member : bet.members)
            for (int n : table.Position(member).numbers) covered.insert(n);
        EXPECT_EQ(covered, expected.at(bet.name).first) << bet.name;
        EXPECT_EQ(bet.members.size(), expected.at(bet.name).second) << bet.name;
        // Zero is left out because its seven numbers all lie inside Voisins. The other three don't
        // overlap: 17 + 12 + 8 = 37.
        if (bet.name != "Zero") everyNumber.insert(covered.begin(), covered.end());
    }
    EXPECT_EQ(everyNumber.size(), 37u) << "Voisins, Tiers and Orphelins make the whole wheel";
    EXPECT_TRUE(RouletteCallBets::SingleZero(RouletteTableBuilder::American()).size() < 4)
        << "a table without the spots gets no group it cannot stake";
}

}  // namespace
