// The code-made roulette tables against a layout enumerated here from the grid's geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Roulette/RouletteTableBuilder.h"
#include "TakeGame/TakeGameSettings.h"

namespace {

// 00 has no integer of its own, so it is counted as outcome 37, right after 0 to 36.
constexpr int kDoubleZero = 37;

using Bet = std::pair<std::string, std::set<int>>;  // type and numbers covered

// Every bet of the layout, written from the grid: cell (row r, column c) holds 3r + c + 1.
std::multiset<Bet> IndependentBets(bool doubleZero) {
    const std::set<int> red{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    // Rows run from 0 to 11 and columns from 0 to 2, so at(0, 0) is 1 and at(11, 2) is 36.
    auto at = [](int r, int c) { return 3 * r + c + 1; };
    // A multiset keeps repeats, so a bet the builder makes twice shows up as a difference instead
    // of merging.
    std::multiset<Bet> bets;
    // Only 1 to 36 are tried, so neither zero falls into a column, a twelve or a group, not even
    // the group of even numbers.
    auto numbersWhere = [](auto keep) {
        std::set<int> s;
        for (int n = 1; n <= 36; ++n)
            if (keep(n)) s.insert(n);
        return s;
    };
    for (int n = 0; n <= 36; ++n) bets.insert({"Straight", {n}});
    for (int r = 0; r < 12; ++r) {
        bets.insert({"Streets", {at(r, 0), at(r, 1), at(r, 2)}});
        // Each cell adds only the splits and corners that reach right or down, so a shared edge or
        // corner is counted once, and the bounds stop at the last column and row. That makes 12 *
        // 2 + 11 * 3 = 57 splits and 11 * 2 = 22 corners.
        for (int c = 0; c < 3; ++c) {
            if (c < 2) bets.insert({"Splits", {at(r, c), at(r, c + 1)}});
            if (r < 11) bets.insert({"Splits", {at(r, c), at(r + 1, c)}});
            if (c < 2 && r < 11)
                bets.insert({"Corner", {at(r, c), at(r, c + 1), at(r + 1, c), at(r + 1, c + 1)}});
        }
        if (r < 11)
            bets.insert({"Lines", {at(r, 0), at(r, 1), at(r, 2), at(r + 1, 0), at(r + 1, 1), at(r + 1, 2)}});
    }
    for (int c = 0; c < 3; ++c)
        bets.insert({"Columns", numbersWhere([&](int n) { return (n - 1) % 3 == c; })});
    for (int d = 0; d < 3; ++d)
        bets.insert({"Twelves", numbersWhere([&](int n) { return (n - 1) / 12 == d; })});
    bets.insert({"Groups", numbersWhere([](int n) { return n <= 18; })});
    bets.insert({"Groups", numbersWhere([](int n) { return n > 18; })});
    bets.insert({"Groups", numbersWhere([](int n) { return n % 2 == 0; })});
    bets.insert({"Groups", numbersWhere([](int n) { return n % 2 == 1; })});
    bets.insert({"Groups", numbersWhere([&](int n) { return red.contains(n); })});
    bets.insert({"Groups", numbersWhere([&](int n) { return !red.contains(n); })});
    // The two tables differ only in the bets around the zeroes: 9 more here against 5 in the other
    // branch, on top of the 151 they share, which gives 160 and 156.
    if (doubleZero) {
        bets.insert({"Straight", {kDoubleZero}});
        for (std::set<int> s :
             {std::set<int>{0, kDoubleZero}, {0, 1}, {0, 2}, {kDoubleZero, 2}, {kDoubleZero, 3}})
            bets.insert({"Splits", s});
        for (std::set<int> s : {std::set<int>{0, 1, 2}, {0, kDoubleZero, 2}, {kDoubleZero, 2, 3}})
            bets.insert({"Trios", s});
    } else {
        for (std::set<int> s : {std::set<int>{0, 1}, {0, 2}, {0, 3}}) bets.insert({"Splits", s});
        for (std::set<int> s : {std::set<int>{0, 1, 2}, {0, 2, 3}}) bets.insert({"Trios", s});
    }
    return bets;
}

// The set drops the order of the numbers, so positions compare by type and coverage alone.
Bet BetOf(const RoulettePosition& p) {
    return {p.type, std::set<int>(p.numbers.begin(), p.numbers.end())};
}

struct Layout {
    const char* name;
    RouletteTable table;
    bool doubleZero;
    size_t positions;
};

std::vector<Layout> Layouts() {
    return {{"American", RouletteTableBuilder::American(), true, 160},
            {"European", RouletteTableBuilder::European(), false, 156}};
}

TEST(RouletteTable, HoldsExactlyTheLayoutsBetsOnce) {
    for (const Layout& l : Layouts()) {
        std::multiset<Bet> made;
        for (const RoulettePosition& p : l.table.Positions()) made.insert(BetOf(p));
        EXPECT_EQ(made, IndependentBets(l.doubleZero)) << l.name;
        EXPECT_EQ(l.table.PositionCount(), l.positions) << l.name;
    }
}

TEST(RouletteTable, EveryNumbersRelativesAreExactlyTheBetsContainingIt) {
    for (const Layout& l : Layouts()) {
        const std::multiset<Bet> all = IndependentBets(l.doubleZero);
        ASSERT_EQ(l.table.OutcomeCount(), l.doubleZero ? 38 : 37) << l.name;
        for (int n = 0; n < l.table.OutcomeCount(); ++n) {
            // TablePositions() maps an outcome to the index of its straight bet; the relatives
            // below are indices into the same list of positions.
            const RoulettePosition& straight =
                l.table.Position(l.table.TablePositions()[static_cast<size_t>(n)]);
            EXPECT_EQ(BetOf(straight), (Bet{"Straight", {n}})) << l.name << " " << n;
            // The straight bet counts among its own relatives. Number 5, in the middle column,
            // expects 17: its straight, 4 splits, a street, 4 corners, 2 lines, a column, a twelve
            // and 3 groups.
            std::multiset<Bet> expected;
            for (const Bet& b : all)
                if (b.second.contains(n)) expected.insert(b);
            std::multiset<Bet> relatives;
            for (size_t r : straight.relatives) relatives.insert(BetOf(l.table.Position(r)));
            EXPECT_EQ(relatives, expected) << l.name << " number " << n;
            std::set<size_t> distinct(straight.relatives.begin(), straight.relatives.end());
            EXPECT_EQ(distinct.size(), straight.relatives.size()) << l.name << " number " << n;
        }
    }
}

TEST(RouletteTable, PayoutsAndMaximaFollowTheTypes) {
    for (const Layout& l : Layouts()) {
        std::set<std::string> names;
        for (const RoulettePosition& p : l.table.Positions()) {
            // Multiplying back demands an exact share of 36: a straight pays 36, a split 18, a
            // trio 12, a corner 9, a column 3 and a group 2. A number listed twice in a position
            // would break the product.
            EXPECT_EQ(p.payout * static_cast<int>(p.numbers.size()), 36) << p.name;
            const bool high = p.type == "Columns" || p.type == "Twelves" || p.type == "Groups";
            EXPECT_EQ(p.maxBet, high ? 50000 : 5000) << p.name;
            EXPECT_TRUE(names.insert(p.name).second) << "duplicate name " << p.name;
            // Relatives belong to straight bets alone, since they are looked up from a single
            // number.
            if (p.type != "Straight") {
                EXPECT_TRUE(p.relatives.empty()) << p.name;
            }
        }
    }
}

TEST(RouletteTable, NamesFindTheirSpotsAndZeroesReadAsOnTheTable) {
    RouletteTable american = RouletteTableBuilder::American();
    EXPECT_EQ(american.Find("00"), 37u);
    EXPECT_EQ(american.Position(*american.Find("Split 0-00")).numbers, (std::vector<int>{0, kDoubleZero}));
    // On this table 3 borders 00 rather than 0, so this split does not exist.
    EXPECT_FALSE(american.Find("Split 0-3"));
    // 38 is one past the last outcome here, as 37 is on the single-zero table.
    EXPECT_FALSE(american.StraightOf(38));
    EXPECT_FALSE(american.StraightOf(-1));
    EXPECT_FALSE(RouletteTableBuilder::European().StraightOf(37));
    // The take games' stake arrays are as long as their tables.
    EXPECT_EQ(TakeGameSettings::American().PositionCount(), american.PositionCount());
    EXPECT_EQ(TakeGameSettings::European().PositionCount(), RouletteTableBuilder::European().PositionCount());
}

}  // namespace
