// Win values and payouts of the roulette tables.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Roulette/RouletteTableBuilder.h"
#include "Roulette/WinValues.h"

namespace {

// Builds a full stake list from position names, with 0 for the positions not named. The result of
// Find is dereferenced unchecked, so each name has to exist in the table; a name given twice keeps
// its last stake.
std::vector<int> Stakes(const RouletteTable& table, std::initializer_list<std::pair<const char*, int>> bets) {
    std::vector<int> stakes(table.PositionCount(), 0);
    for (auto [name, stake] : bets) stakes.at(*table.Find(name)) = stake;
    return stakes;
}

// 10 on 17, 20 on the split 17-20 and 5 on an even-money group holding 1 and 17 but not 20.
TEST(WinValues, WorkedExample) {
    RouletteTable table = RouletteTableBuilder::American();
    std::vector<int> values =
        WinValues::Of(table, Stakes(table, {{"17", 10}, {"Split 17-20", 20}, {"Odd", 5}}));
    ASSERT_EQ(values.size(), 38u);
    EXPECT_EQ(values[17], 730);  // 10 x 36 + 20 x 18 + 5 x 2
    EXPECT_EQ(values[20], 360);  // black: the split only
    // Only the odd group covers 1, so 5 x 2 = 10.
    EXPECT_EQ(values[1], 10);
    EXPECT_EQ(values[0], 0);
    // 37 is an odd figure but lies outside 1 to 36, so the odd group must not pay on it.
    EXPECT_EQ(values[37], 0);
    // 17 is black, so the red group pays on 1 but not on 17.
    values = WinValues::Of(table, Stakes(table, {{"17", 10}, {"Split 17-20", 20}, {"Red", 5}}));
    // 10 x 36 + 20 x 18 = 720, with nothing from the red group.
    EXPECT_EQ(values[17], 720);
    EXPECT_EQ(values[1], 10);
}

TEST(WinValues, AColumnPaysOnlyItsTwelveNumbers) {
    for (RouletteTable table : {RouletteTableBuilder::American(), RouletteTableBuilder::European()}) {
        std::vector<int> values = WinValues::Of(table, Stakes(table, {{"Column 2", 100}}));
        ASSERT_EQ(values.size(), static_cast<size_t>(table.OutcomeCount()));
        for (int n = 0; n < table.OutcomeCount(); ++n) {
            // Column 2 holds 2, 5, 8 and so on up to 35, the twelve numbers with remainder 2. Each
            // pays 100 x 3 = 300, and outcomes outside 1 to 36 pay nothing.
            const bool inColumn = n >= 1 && n <= 36 && n % 3 == 2;
            EXPECT_EQ(values[static_cast<size_t>(n)], inColumn ? 300 : 0) << n;
        }
    }
}

TEST(WinValues, NoStakesGiveAZeroForEveryOutcome) {
    // An empty stake list is accepted as no bets at all, and the result still has one entry per
    // outcome, so callers can index it by the drawn number.
    EXPECT_EQ(WinValues::Of(RouletteTableBuilder::American(), {}), std::vector<int>(38, 0));
    EXPECT_EQ(WinValues::Of(RouletteTableBuilder::European(), {}), std::vector<int>(37, 0));
}

// The type text must match exactly, including case, plural and trailing spaces. Text that doesn't
// match is no error: the position gets payout 0 and the limit 5000, so its stake adds nothing to a
// win.
TEST(WinValues, ATypeTextOffByAnythingPaysNothingAndKeepsTheLowLimit) {
    struct Case {
        const char* type;
        int payout;
        int maxBet;
    };
    for (Case c :
         {Case{"Splits", 18, 5000}, Case{"splits", 0, 5000}, Case{"Split", 0, 5000},
          Case{"Columns", 3, 50000}, Case{"COLUMNS", 0, 5000}, Case{"Groups ", 0, 5000}, Case{"", 0, 5000}}) {
        // Number 5's straight-up spot and one other spot covering 5, both its relatives.
        std::vector<RoulettePosition> spots(2);
        // The straight-up spot's relatives name the positions that pay when its number is drawn.
        // They include the spot itself at index 0 and the other spot at index 1.
        spots[0] = {.name = "5", .type = "Straight", .numbers = {5}, .relatives = {0, 1}};
        spots[1] = {.name = "other", .type = c.type, .numbers = {5, 6}, .relatives = {}};
        // The second argument gives the table a single outcome, whose straight-up spot is position
        // 0, so the win values below have one entry.
        RouletteTable table(std::move(spots), {0});
        EXPECT_EQ(table.Position(1).payout, c.payout) << '"' << c.type << '"';
        EXPECT_EQ(table.Position(1).maxBet, c.maxBet) << '"' << c.type << '"';
        // 1 on the straight-up spot gives 36, and 10 on the other adds ten times its payout: 36 +
        // 180 = 216 for "Splits", but just 36 for "splits".
        EXPECT_EQ(WinValues::Of(table, std::vector<int>{1, 10}), std::vector<int>{36 + 10 * c.payout})
            << '"' << c.type << '"';
    }
}

TEST(WinValues, PayoutIsTheDrawnNumbersWinValue) {
    RouletteTable table = RouletteTableBuilder::American();
    std::mt19937 random(7);
    std::vector<int> stakes(table.PositionCount());
    for (size_t i = 0; i < stakes.size(); ++i) {
        // About one position in four gets a stake, each between 1 and its own limit, so Payout has
        // no ground to refuse the list.
        stakes[i] = std::uniform_int_distribution<int>(0, 3)(random) == 0
                        ? std::uniform_int_distribution<int>(1, table.Position(i).maxBet)(random)
                        : 0;
    }
    std::vector<int> values = WinValues::Of(table, stakes);
    // Payout and Of must agree on each of the 38 outcomes; a change to how one of them sums the
    // stakes has to be made in the other too.
    for (int n = 0; n < 38; ++n)
        EXPECT_EQ(WinValues::Payout(table, stakes, n), values[static_cast<size_t>(n)]) << n;
}

TEST(WinValues, PayoutRefusesWhatCannotBePaid) {
    RouletteTable american = RouletteTableBuilder::American();
    std::vector<int> fine(american.PositionCount(), 0);
    // Position 0 is the straight-up spot of number 0, so 5 on it pays 5 x 36 = 180 when 0 is
    // drawn. The negative and over-limit lists below each differ from this one in a single stake.
    fine[0] = 5;
    std::vector<int> negative = fine, overMax = fine;
    negative[3] = -1;
    // One unit over what a 50000 limit allows, so the check sits right at the edge.
    overMax[*american.Find("Red")] = 50001;
    EXPECT_EQ(WinValues::Payout(american, fine, 0), 180);
    EXPECT_FALSE(WinValues::Payout(american, fine, 38));
    EXPECT_FALSE(WinValues::Payout(american, fine, -1));
    EXPECT_FALSE(WinValues::Payout(american, negative, 0));
    EXPECT_FALSE(WinValues::Payout(american, overMax, 0));
    // A list whose length doesn't fit the table is refused, not padded with zeros.
    EXPECT_FALSE(WinValues::Payout(american, std::vector<int>(159, 0), 0));
    // The 156 stakes fit the European table here, so the refusal comes from the outcome: 37 exists
    // on the American table, but this one ends at 36.
    EXPECT_FALSE(WinValues::Payout(RouletteTableBuilder::European(), std::vector<int>(156, 0), 37));
}

}  // namespace
