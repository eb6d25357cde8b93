// The spin and socket games' betting rules in both variants, on small tables: the place, double, repeat
// and quick-bet tables, and random sequences of operations that must keep the money where it belongs.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "Betting/SpinBetRules.h"
#include "Betting/SpinButtonRules.h"

namespace {

// Three straight-like positions (5000) and one outside position (50000), minimum 2 each.
SpinBetRules OpenTable(const SpinBetVariant& variant, double balance) {
    // Checks how bets move money between the balance and the stakes: fixed cases cover placing,
    // removing, doubling, repeating and betting on several positions, and a long random run checks
    // that no money appears or vanishes. Operations return a result whose report, sound and
    // Changed() are compared along with the stakes. The two variants differ in the minimum, the
    // limit for doubling and the controls they offer; the last test checks the controls through
    // SpinButtonRules.
    SpinBetRules rules(variant, {5000, 5000, 5000, 50000}, {2, 2, 2, 2}, balance);
    // A new table is closed and takes no bets until it is opened.
    rules.Open();
    return rules;
}

// The case tables hold references to these two objects and the random test compares their
// addresses, so they have to outlive the tests and must not be replaced by temporaries.
const SpinBetVariant kRoulette = SpinBetVariant::Roulette();
const SpinBetVariant kPopup = SpinBetVariant::Popup();

TEST(SpinBetRules, PlacingAChip) {
    struct Case {
        const char* what;
        const SpinBetVariant& variant;
        int before;
        double credit;  // after `before` is placed
        int chip;
        int after;
        SpinBetReport report;
        bool sound;
    };
    // 4990 + 10 reaches 5000 and is taken, while 4995 + 10 would be 5005 and is refused whole, not
    // cut to the 5 still free. Chip 1 with a credit of 0.5 breaks two rules and reports the short
    // balance, so that check comes before the minimum. Chip 0 is the eraser: it takes the whole
    // stake of 30 off.
    const Case cases[] = {
        {"up to exactly the maximum", kRoulette, 4990, 100, 10, 5000, SpinBetReport::None, true},
        {"past the maximum: silent", kRoulette, 4995, 100, 10, 4995, SpinBetReport::None, false},
        {"credit 1.5 with chip 2", kRoulette, 0, 1.5, 2, 0, SpinBetReport::ShortBalance, false},
        {"credit 1.5 with chip 2 (popup)", kPopup, 0, 1.5, 2, 0, SpinBetReport::ShortBalance, false},
        {"credit 2 with chip 2", kRoulette, 0, 2, 2, 2, SpinBetReport::None, true},
        {"chip under the minimum", kRoulette, 0, 100, 1, 0, SpinBetReport::BelowMinimum, false},
        {"no minimum in the popup variant", kPopup, 0, 100, 1, 1, SpinBetReport::None, true},
        {"short balance before the minimum", kRoulette, 0, 0.5, 1, 0, SpinBetReport::ShortBalance, false},
        {"eraser on a stake", kRoulette, 30, 10, 0, 0, SpinBetReport::None, true},
        {"eraser on an empty position", kRoulette, 0, 10, 0, 0, SpinBetReport::None, false},
    };
    for (const Case& c : cases) {
        // The earlier stake is paid from the opening balance, so it is added here: 100 + 4990 =
        // 5090 leaves the 100 the case asks for.
        SpinBetRules rules = OpenTable(c.variant, c.credit + c.before);
        // Placing 0 would act as the eraser on an empty position, change nothing and fail the
        // assertion.
        if (c.before > 0) {
            ASSERT_TRUE(rules.Place(0, c.before).Changed()) << c.what;
        }
        const SpinBetResult r = rules.Place(0, c.chip);
        EXPECT_EQ(rules.Stake(0), c.after) << c.what;
        EXPECT_EQ(r.report, c.report) << c.what;
        EXPECT_EQ(r.outcome.sound != BetSound::None, c.sound) << c.what;
        // This holds for refused bets as well. In the first case 100 + 4990 - 5000 leaves 90, and
        // the eraser case ends at 10 + 30 - 0 = 40.
        EXPECT_DOUBLE_EQ(rules.Balance(), c.credit + c.before - c.after) << c.what;
    }
    SpinBetRules twoLeft = OpenTable(kRoulette, 2);
    twoLeft.Place(1, 2);
    EXPECT_EQ(twoLeft.Balance(), 0) << "credit 2 with chip 2 leaves 0";
}

TEST(SpinBetRules, ClosedTableTakesNothing) {
    // Built directly because OpenTable would open it.
    SpinBetRules rules(kRoulette, {5000}, {2}, 100);
    EXPECT_FALSE(rules.Place(0, 10).Changed());
    EXPECT_EQ(rules.Place(0, 10).outcome.sound, BetSound::None);
    EXPECT_FALSE(rules.Place(7, 10).Changed()) << "no such position";
}

TEST(SpinBetRules, RemoveAndClear) {
    SpinBetRules rules = OpenTable(kRoulette, 100);
    rules.Place(0, 12);
    const SpinBetResult eraser = rules.Remove(0, 0);
    EXPECT_EQ(eraser.outcome.sound, BetSound::ChipRemove) << "the right button with the eraser: sound only";
    EXPECT_EQ(rules.Stake(0), 12);
    // The balance goes from 88 to 93 with these 5, and clearing the remaining 7 brings it back to
    // 100.
    rules.Remove(0, 5);
    EXPECT_EQ(rules.Stake(0), 7);
    const SpinBetResult cleared = rules.Clear(0);
    EXPECT_TRUE(cleared.Changed());
    // Clearing a position changes the stake but returns no sound, unlike Remove.
    EXPECT_EQ(cleared.outcome.sound, BetSound::None);
    EXPECT_EQ(rules.Balance(), 100);
    EXPECT_FALSE(rules.ClearAll().Changed()) << "nothing to clear";
}

TEST(SpinBetRules, DoubleAddsOnlyTheStakesWithinTheVariantsLimit) {
    struct Case {
        const char* what;
        const SpinBetVariant& variant;
        std::vector<int> stakes;
        double creditLeft;
        std::vector<int> after;
        SpinBetReport report;
    };
    // The credit must cover the sum of all stakes, even those that can't double: 3000 + 100 needs
    // 3100 although only 100 is spent, and 3099 doubles nothing. In roulette a stake may double up
    // to its position's maximum, so 2500 becomes 5000 and 2501 stays, as 5002 is too much. The
    // popup variant leaves 20000 alone even on a 50000 position.
    const Case cases[] = {
        {"3000 and 100: only the 100",
         kRoulette,
         {3000, 100, 0, 0},
         3100,
         {3000, 200, 0, 0},
         SpinBetReport::None},
        {"3000 and 100 (popup)", kPopup, {3000, 100, 0, 0}, 3100, {3000, 200, 0, 0}, SpinBetReport::None},
        {"the credit must cover the whole total",
         kRoulette,
         {3000, 100, 0, 0},
         3099,
         {3000, 100, 0, 0},
         SpinBetReport::ShortBalance},
        {"20000 on a 50000 position",
         kRoulette,
         {0, 0, 0, 20000},
         20000,
         {0, 0, 0, 40000},
         SpinBetReport::None},
        {"20000 on a 50000 position (popup)",
         kPopup,
         {0, 0, 0, 20000},
         20000,
         {0, 0, 0, 20000},
         SpinBetReport::None},
        {"2500 doubles, 2501 not",
         kRoulette,
         {2500, 2501, 0, 0},
         5001,
         {5000, 2501, 0, 0},
         SpinBetReport::None},
    };
    for (const Case& c : cases) {
        const int total = std::accumulate(c.stakes.begin(), c.stakes.end(), 0);
        // Placing the stakes uses up their total, which leaves exactly creditLeft when Double is
        // called.
        SpinBetRules rules = OpenTable(c.variant, c.creditLeft + total);
        // Zero stakes are skipped because a chip of 0 is the eraser and would not count as a
        // change.
        for (size_t i = 0; i < c.stakes.size(); ++i)
            if (c.stakes[i] > 0) {
                ASSERT_TRUE(rules.Place(i, c.stakes[i]).Changed()) << c.what;
            }
        const SpinBetResult r = rules.Double();
        EXPECT_EQ(std::vector<int>(rules.Stakes().begin(), rules.Stakes().end()), c.after) << c.what;
        EXPECT_EQ(r.report, c.report) << c.what;
    }
}

TEST(SpinBetRules, RepeatPutsBackTheAcceptedBetOnce) {
    SpinBetRules rules = OpenTable(kRoulette, 100);
    rules.Place(0, 10);
    rules.Place(1, 5);
    rules.Place(3, 15);
    // The bet has to be stored while it is still on the table, since the reset below empties it.
    rules.StoreAccepted();
    rules.ResetTable();  // the spin's result: the server's balance already excludes the stakes
    // The first bet cost 10 + 5 + 15 = 30 of the 100. Repeat takes another 30 from these 70, which
    // leaves 40.
    rules.SetBalance(70);
    const SpinBetResult r = rules.Repeat();
    ASSERT_TRUE(r.Changed());
    EXPECT_EQ(r.outcome.sound, BetSound::ChipPlace);
    EXPECT_EQ(std::vector<int>(rules.Stakes().begin(), rules.Stakes().end()),
              (std::vector<int>{10, 5, 0, 15}));
    EXPECT_EQ(rules.TotalBet(), 30);
    EXPECT_EQ(rules.Balance(), 40);
    EXPECT_FALSE(rules.Repeat().Changed()) << "the table is not empty";
    EXPECT_EQ(rules.Balance(), 40);
}

TEST(SpinBetRules, OddWithCreditForThreeOfFivePositions) {
    SpinBetRules rules(kPopup, std::vector<int>(10, 5000), {}, 30);
    rules.Open();
    const std::vector<size_t> odd{1, 3, 5, 7, 9};
    // A credit of 30 pays for three chips of 10, which go to positions 1, 3 and 5 in the order of
    // the list. One result then carries both the sound of a placed chip and the report that the
    // credit ran short.
    const SpinBetResult r = rules.PlaceOnEach(odd, 10);
    EXPECT_EQ(r.outcome.sound, BetSound::ChipPlace);
    EXPECT_EQ(r.report, SpinBetReport::ShortBalance);
    EXPECT_EQ(std::vector<int>(rules.Stakes().begin(), rules.Stakes().end()),
              (std::vector<int>{0, 10, 0, 10, 0, 10, 0, 0, 0, 0}));
    EXPECT_EQ(rules.Balance(), 0);

    // The maximum is 10 here, so position 3 is already full. Its 10 and four new chips of 10 make
    // 50.
    SpinBetRules full(kPopup, std::vector<int>(10, 10), {}, 100);
    full.Open();
    full.Place(3, 10);
    full.PlaceOnEach(odd, 10);
    EXPECT_EQ(full.TotalBet(), 50) << "a position at its maximum is skipped, the rest placed";
}

// Random taps, doubles, repeats and results in both variants: the money only moves between the credit
// and the table, the total is the sum of the stakes and no stake leaves 0..its maximum.
TEST(SpinBetRules, RandomOperationsKeepCreditPlusTotalBet) {
    for (const SpinBetVariant* variant : {&kRoulette, &kPopup}) {
        // Fixed seeds, one for each variant, give the same sequence on every run with the same
        // standard library, so a reported step can be reached again.
        std::mt19937 random(variant == &kRoulette ? 7 : 8);
        const std::vector<int> maxima{5000, 5000, 5000, 5000, 50000, 50000};
        // The 0 makes some taps erase, and 5000 fills one of the smaller positions in a single
        // tap.
        const std::vector<int> chips{0, 1, 2, 5, 10, 100, 500, 1000, 5000};
        SpinBetRules rules(*variant, maxima, std::vector<int>(6, 2), 20000);
        rules.Open();
        double money = 20000;  // credit + total bet, until a result moves it
        // The distribution includes both ends, hence n - 1: pick(6) gives 0 to 5, a valid position
        // index.
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        for (int step = 0; step < 20000; ++step) {
            const size_t pos = static_cast<size_t>(pick(6));
            const int chip = chips[static_cast<size_t>(pick(static_cast<int>(chips.size())))];
            // Three of the eight values place a chip, so the table tends to hold stakes for the
            // other operations to work on.
            switch (pick(8)) {
                case 0:
                case 1:
                case 2:
                    rules.Place(pos, chip);
                    break;
                case 3:
                    rules.Remove(pos, chip);
                    break;
                case 4:
                    rules.Double();
                    break;
                case 5: {
                    // Steps of two around six positions never give the same one twice: 5 leads to
                    // 5, 1 and 3.
                    const std::vector<size_t> some{pos, (pos + 2) % 6, (pos + 4) % 6};
                    rules.PlaceOnEach(some, chip);
                    break;
                }
                case 6:
                    rules.Repeat();
                    break;
                case 7:
                    if (pick(4) == 0) {
                        // A spin: accepted, lost, the table reset; the server's balance is the credit.
                        rules.StoreAccepted();
                        rules.ResetTable();
                        // The reset doesn't pay the stakes back, so the expected money drops to
                        // the credit alone. It has to be read before later bets lower the balance.
                        money = rules.Balance();
                    } else {
                        rules.ClearAll();
                    }
                    break;
            }
            const int sum = std::accumulate(rules.Stakes().begin(), rules.Stakes().end(), 0);
            ASSERT_EQ(rules.TotalBet(), sum) << "step " << step;
            // Taps, doubles and repeats may shift money between the two sides but must leave the
            // sum as it was, whether they were accepted or refused.
            ASSERT_DOUBLE_EQ(rules.Balance() + rules.TotalBet(), money) << "step " << step;
            ASSERT_GE(rules.Balance(), 0) << "step " << step;
            for (size_t i = 0; i < maxima.size(); ++i) {
                ASSERT_GE(rules.Stake(i), 0) << "step " << step;
                ASSERT_LE(rules.Stake(i), maxima[i]) << "step " << step;
            }
            // Lost spins drain the credit, and without new money the later steps would mostly be
            // refused.
            if (rules.Balance() < 50) {  // topped up, as a new balance from the server would
                rules.SetBalance(20000);
                // SetBalance replaces the credit only. Stakes still on the table stay there and
                // have to be counted on top.
                money = 20000 + rules.TotalBet();
            }
        }
    }
}

TEST(SpinButtonRules, ControlsByVariantAndTable) {
    struct Case {
        const char* what;
        const SpinBetVariant& variant;
        SpinTableState state;
        SpinButtonStates expected;
    };
    // Fields left out keep their defaults, so the closed table offers nothing even with 10 staked.
    // Repeat needs an empty table and a balance that covers the previous bet: 29 is too little for
    // 30, and 30 is enough. Remove and the eraser chip appear in roulette alone, while odd, even,
    // plus and minus belong to the popup and stay on with an empty table.
    const Case cases[] = {
        {"closed", kRoulette, {.open = false, .totalBet = 10}, {}},
        {"roulette, chips down",
         kRoulette,
         {.open = true, .totalBet = 10, .coinValue = 0},
         {.positions = true,
          .doubleBet = true,
          .clear = true,
          .remove = true,
          .spin = true,
          .eraserChip = true}},
        {"roulette, empty, eraser selected",
         kRoulette,
         {.open = true, .previousBetAmount = 30, .balance = 29},
         {.positions = true, .fallBackToDefaultChip = true}},
        {"roulette, empty, repeat covered",
         kRoulette,
         {.open = true, .previousBetAmount = 30, .balance = 30, .coinValue = 5},
         {.positions = true, .repeat = true}},
        {"popup, chips down",
         kPopup,
         {.open = true, .totalBet = 10},
         {.positions = true,
          .doubleBet = true,
          .clear = true,
          .spin = true,
          .odd = true,
          .even = true,
          .plus = true,
          .minus = true}},
        {"popup, empty",
         kPopup,
         {.open = true, .previousBetAmount = 5, .balance = 5},
         {.positions = true, .repeat = true, .odd = true, .even = true, .plus = true, .minus = true}},
    };
    // The whole set of states is compared, so a control that is on by mistake fails the case too.
    for (const Case& c : cases) EXPECT_EQ(SpinButtonRules::For(c.state, c.variant), c.expected) << c.what;
}

}  // namespace
