// Andar Bahar's returns and deal: the worked examples and the deal's order, match and timings.
#include <gtest/gtest.h>

#include <array>

#include "SocketGame/AndarBahar/ABCards.h"
#include "SocketGame/AndarBahar/ABDealPlan.h"
#include "SocketGame/AndarBahar/ABReturns.h"

namespace {

// Checks Andar Bahar's arithmetic without a scene: what each possible outcome returns for given
// stakes, how card numbers map to rank, suit and colour, and how a list of cards becomes a deal
// with a winner. Stakes fills the 24 betting positions from pairs of position and stake and leaves
// the others at zero. Cards count from 1, but the 104 outcomes count from 0, with Andar's 52
// before Bahar's.
std::array<int, 24> Stakes(std::initializer_list<std::pair<int, int>> placed) {
    std::array<int, 24> stakes{};
    for (auto [position, stake] : placed) stakes[static_cast<size_t>(position)] = stake;
    return stakes;
}

TEST(ABReturns, WorkedExamples) {
    const auto andarAndKing = Stakes({{22, 10}, {12, 10}});
    // A stake of 10 on Andar (22) and one on the king (12). A king on Andar pays both, 19.5 + 120
    // = 139.5; index 0 pays only Andar and index 64, a king on Bahar, only the king.
    const std::vector<double> values = ABReturns::WinValues(andarAndKing);
    ASSERT_EQ(values.size(), 104u);
    EXPECT_DOUBLE_EQ(values[12], 139.5);
    EXPECT_DOUBLE_EQ(values[0], 19.5);
    EXPECT_DOUBLE_EQ(values[64], 120);
    EXPECT_DOUBLE_EQ(ABReturns::CardReturn(Stakes({{14, 10}, {21, 10}}), 46), 139.5);
    EXPECT_EQ(ABReturns::Outcome(13, "Andar"), 12);
    EXPECT_EQ(ABReturns::Outcome(13, "Bahar"), 64);
}

TEST(ABCards, RanksSuitsAndMatches) {
    EXPECT_EQ(ABCards::Rank(13), 13);
    EXPECT_EQ(ABCards::Rank(14), 1);
    // 45 cards come before card 46: three full suits of 13 and 6 more, so it is the 7 of the
    // fourth suit.
    EXPECT_EQ(ABCards::Suit(46), ABSuit::Clubs);
    EXPECT_EQ(ABCards::Rank(46), 7);
    EXPECT_TRUE(ABCards::IsRed(26));
    EXPECT_FALSE(ABCards::IsRed(27));
    // Equal ranks lie 13 apart.
    EXPECT_TRUE(ABCards::Match(12, 25));
    EXPECT_FALSE(ABCards::Match(12, 13));
}

TEST(ABDealPlan, DealsAlternatelyUntilTheMatch) {
    // 18 is 5 + 13, so the first card, dealt to Bahar, ends the deal and the other two stay
    // undealt.
    const ABDealPlan first = ABDealPlan::For(5, std::array{18, 2, 3});
    ASSERT_EQ(first.deals.size(), 1u);
    EXPECT_EQ(first.winner, "Bahar");

    const ABDealPlan queen = ABDealPlan::For(12, std::array{25, 51, 38});
    EXPECT_EQ(queen.deals.size(), 1u);
    EXPECT_EQ(queen.winner, "Bahar");

    // Card 1 goes to Bahar without a match, then 38 = 12 + 26 matches on Andar.
    const ABDealPlan second = ABDealPlan::For(12, std::array{1, 38, 4});
    ASSERT_EQ(second.deals.size(), 2u);
    EXPECT_FALSE(second.deals[1].toBahar);
    EXPECT_EQ(second.winner, "Andar");
    // House card on (0.3 s), shown (2 s), then 0.7 s to Bahar and 0.6 s to Andar.
    EXPECT_DOUBLE_EQ(second.Seconds(), 0.3 + 2 + 0.7 + 0.6);

    EXPECT_FALSE(ABDealPlan::For(12, std::array{1, 2}).winner.has_value());
}

}  // namespace
