// The take-game betting rules on a small table: three positions, the last with the high limit.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "TakeGame/TakeBetBook.h"
#include "TakeGame/TakeButtonRules.h"

namespace {

// Drives a bet book through placing, removing, cancelling, doubling and repeating bets, and checks
// stakes, balance, refusal reason and sound after the moves. ThreeSpots gives the table its three
// positions and OpenBook adds their limits, a balance and the open phase, which a bet needs before
// it is taken. Chips move between balance and stakes, so the sum of the two is the figure to
// watch; only a lost round or a newly set balance changes it. The random test checks that sum
// after each of its steps.
TakeGameSettings ThreeSpots() {
    TakeGameSettings s;
    s.stakeFields = {{"bet_values", 3}};
    return s;
}

// The limits are listed by position: 5000 for spots 0 and 1, 50000 for spot 2. The phase is set
// here because a book that is not open refuses the moves.
TakeBetBook OpenBook(double balance) {
    TakeBetBook book(ThreeSpots(), {5000, 5000, 50000}, balance);
    book.SetPhase(TakePhase::Open);
    return book;
}

TEST(TakeBetBook, PlacingAChip) {
    struct Case {
        const char* what;
        size_t position;
        int before;  // stake already on the position
        // What is left once the earlier stake is down, not the balance the book starts with.
        double balance;
        int chip;
        BetRefusal refusal;
        int after;
    };
    const Case cases[] = {
        {"to exactly the maximum", 0, 4995, 100, 5, BetRefusal::None, 5000},
        {"one chip over the maximum", 0, 4995, 100, 10, BetRefusal::OverMaximum, 4995},
        {"high-limit spot to 50000", 2, 49000, 5000, 1000, BetRefusal::None, 50000},
        {"high-limit spot over 50000", 2, 49999, 5000, 2, BetRefusal::OverMaximum, 49999},
        {"chip equal to the balance", 1, 0, 25, 25, BetRefusal::None, 25},
        {"chip above the balance", 1, 0, 24.5, 25, BetRefusal::OverBalance, 0},
        {"eraser on a stake", 1, 35, 10, 0, BetRefusal::None, 0},
        {"eraser on an empty spot", 1, 0, 10, 0, BetRefusal::EmptyPosition, 0},
        {"no such position", 3, 0, 10, 5, BetRefusal::NoSuchPosition, 0},
    };
    for (const Case& c : cases) {
        // The book starts with enough for both: 100 + 4995 in the first row, so that 100 remains
        // when the chip under test is placed.
        TakeBetBook book = OpenBook(c.balance + c.before);
        // A stake of 0 must be skipped, because placing 0 is the eraser and would be refused on an
        // empty spot.
        if (c.before > 0) {
            ASSERT_TRUE(book.Place(c.position, c.before).changed) << c.what;
        }
        BetOutcome outcome = book.Place(c.position, c.chip);
        EXPECT_EQ(outcome.refusal, c.refusal) << c.what;
        // For the row with position 3 this also requires Stake to answer 0 for a position the
        // table does not have.
        EXPECT_EQ(book.Stake(c.position), c.after) << c.what;
        // Holds for refused chips too: a refusal may move nothing.
        EXPECT_EQ(book.Balance() + book.TotalBet(), c.balance + c.before) << c.what;
        EXPECT_EQ(outcome.sound, c.refusal != BetRefusal::None ? BetSound::None
                                 : c.chip > 0                  ? BetSound::ChipPlace
                                                               : BetSound::ChipRemove)
            << c.what;
    }
}

TEST(TakeBetBook, ARefusedChipFitsAgainOnceAnotherSpotIsCleared) {
    TakeBetBook book = OpenBook(100);
    ASSERT_TRUE(book.Place(0, 60).changed);
    EXPECT_EQ(book.Place(1, 50).refusal, BetRefusal::OverBalance);
    ASSERT_TRUE(book.Place(0, 0).changed);  // the eraser returns all 60
    EXPECT_TRUE(book.Place(1, 50).changed);
    EXPECT_EQ(book.Balance(), 50);
}

TEST(TakeBetBook, RemovingTakesOffOneChipAtMostTheStake) {
    struct Case {
        int chip;
        int after;
        bool changed;
    };
    // From a stake of 12, a chip of 5 leaves 7 and a balance of 93. A chip of 25 takes only the 12
    // that are there, so the balance returns to 100 and not to 113.
    for (Case c : {Case{5, 7, true}, Case{25, 0, true}, Case{0, 12, false}}) {
        TakeBetBook book = OpenBook(100);
        book.Place(0, 12);
        BetOutcome outcome = book.Remove(0, c.chip);
        EXPECT_EQ(book.Stake(0), c.after) << c.chip;
        EXPECT_EQ(outcome.changed, c.changed) << c.chip;
        EXPECT_EQ(outcome.sound, BetSound::ChipRemove) << "the eraser still plays the sound";
        EXPECT_EQ(book.Balance(), 100 - c.after);
    }
    TakeBetBook book = OpenBook(100);
    EXPECT_EQ(book.Remove(0, 5).refusal, BetRefusal::EmptyPosition);
}

TEST(TakeBetBook, CancelLastClearsOnlyTheLastChangeOnce) {
    TakeBetBook book = OpenBook(100);
    book.Place(0, 5);
    book.Place(1, 5);
    book.Place(2, 10);
    EXPECT_TRUE(TakeButtonRules::For(book.RoundState(), book.Settings()).cancelLast.enabled);
    // Only the 10 on spot 2 comes back. The second call is refused instead of going on to the 5 on
    // spot 1, because one cancel uses up the right until a later change.
    EXPECT_EQ(book.CancelLast().amount, 10);
    EXPECT_EQ(std::vector<int>(book.Stakes().begin(), book.Stakes().end()), (std::vector<int>{5, 5, 0}));
    EXPECT_FALSE(TakeButtonRules::For(book.RoundState(), book.Settings()).cancelLast.enabled);
    EXPECT_EQ(book.CancelLast().refusal, BetRefusal::EmptyPosition);
    EXPECT_EQ(book.TotalBet(), 10);
}

TEST(TakeBetBook, ClearAllReturnsEveryStake) {
    TakeBetBook book = OpenBook(100.25);
    book.Place(0, 5);
    book.Place(2, 30);
    EXPECT_EQ(book.ClearAll().amount, 35);
    EXPECT_EQ(book.Balance(), 100.25);
    EXPECT_EQ(book.ClearAll().refusal, BetRefusal::EmptyTable);
}

TEST(TakeBetBook, DoubleAddsEveryStakeUpToItsLimitWhenTheBalanceCoversTheTotal) {
    struct Case {
        int first, second;
        double balanceAfterStakes;
        BetRefusal refusal;
        int firstAfter, secondAfter;
    };
    // The balance has to cover the whole total, even the part that will not be doubled. In the
    // second row only 100 would be added, yet 3099 is refused against a total of 3100. In the
    // third row 2500 reaches exactly 5000, while 2501 would become 5002 and stays as it is.
    const Case cases[] = {
        {100, 3000, 3100, BetRefusal::None, 200, 3000},  // only the 100 is within the limit
        {100, 3000, 3099, BetRefusal::OverBalance, 100, 3000},
        {2500, 2501, 5001, BetRefusal::None, 5000, 2501},
    };
    for (const Case& c : cases) {
        TakeBetBook book = OpenBook(c.balanceAfterStakes + c.first + c.second);
        book.Place(0, c.first);
        book.Place(1, c.second);
        EXPECT_EQ(book.Double().refusal, c.refusal) << c.first << "/" << c.second;
        EXPECT_EQ(book.Stake(0), c.firstAfter);
        EXPECT_EQ(book.Stake(1), c.secondAfter);
        EXPECT_EQ(book.TotalBet(), c.firstAfter + c.secondAfter);
    }
    EXPECT_EQ(OpenBook(100).Double().refusal, BetRefusal::EmptyTable);
}

TEST(TakeBetBook, RebetRepeatsTheAcceptedBetOnAnEmptyTableTheBalanceCovers) {
    struct Case {
        const char* what;
        bool tableEmpty;
        double balance;  // after the accepted bet was lost
        BetRefusal refusal;
    };
    const Case cases[] = {
        {"empty table, enough", true, 30, BetRefusal::None},
        {"empty table, exactly enough", true, 25, BetRefusal::None},
        {"empty table, short", true, 24.99, BetRefusal::OverBalance},
        {"chips on the table", false, 100, BetRefusal::TableNotEmpty},
    };
    for (const Case& c : cases) {
        // The extra 25 pays for the stakes of 5 and 20 below, so the row's balance is what remains
        // when the rebet is tried.
        TakeBetBook book = OpenBook(c.balance + 25);
        book.Place(0, 5);
        book.Place(1, 20);
        // The bet has to be stored before the table is reset, or there would be no stakes left to
        // remember. The reset does not pay them back, which is why 24.99 is too little for the
        // rebet.
        book.StoreAccepted();
        book.ResetTable();  // the round was lost
        if (!c.tableEmpty) book.Place(2, 1);
        const int before = book.TotalBet();
        BetOutcome outcome = book.Rebet();
        EXPECT_EQ(outcome.refusal, c.refusal) << c.what;
        if (c.refusal == BetRefusal::None) {
            EXPECT_EQ(std::vector<int>(book.Stakes().begin(), book.Stakes().end()),
                      (std::vector<int>{5, 20, 0}));
            EXPECT_EQ(book.Balance(), c.balance - 25) << c.what;
            // Spot 2 has no stored stake, so the last change is spot 1, the one a cancel would
            // then clear.
            EXPECT_EQ(book.LastChanged(), 1u) << "the last spot with a stored stake";
            EXPECT_EQ(outcome.sound, BetSound::ButtonClick);
        } else {
            EXPECT_EQ(book.TotalBet(), before) << c.what;
        }
    }
    EXPECT_EQ(OpenBook(100).Rebet().refusal, BetRefusal::NoPreviousBet);
}

TEST(TakeBetBook, AStoredBetFromTheServerIsFittedAndItsSumIsTheRebetTotal) {
    TakeBetBook book = OpenBook(100);
    EXPECT_TRUE(book.LoadStored(std::vector<int>{5, 0, 20}, 25));
    EXPECT_FALSE(book.LoadStored(std::vector<int>{5}, 25)) << "short array";
    // The amount follows the fitted stakes, 5 + 0 + 0, and not the 25 that was passed in.
    EXPECT_EQ(book.PreviousBetAmount(), 5);
    // Each entry is fitted by itself: -3 becomes 0, 60000 is cut to the 50000 limit of spot 2, and
    // the fourth entry is dropped. The false result reports that the array did not fit as sent.
    EXPECT_FALSE(book.LoadStored(std::vector<int>{5, -3, 60000, 9}, 5));
    EXPECT_EQ(std::vector<int>(book.StoredBets().begin(), book.StoredBets().end()),
              (std::vector<int>{5, 0, 50000}));
    // The stored bet now costs 50005, far above the opening balance of 100.
    book.SetBalance(60000);
    book.Rebet();
    EXPECT_EQ(book.TotalBet(), std::accumulate(book.Stakes().begin(), book.Stakes().end(), 0));
}

TEST(TakeBetBook, NothingMovesWhileBettingIsClosed) {
    for (TakePhase phase : {TakePhase::Closed, TakePhase::Sending, TakePhase::Accepted, TakePhase::Fetching,
                            TakePhase::Spinning, TakePhase::WinWaiting, TakePhase::Claiming}) {
        TakeBetBook book = OpenBook(100);
        book.Place(0, 10);
        // With a stored bet and chips on the table, Rebet and the other moves would have other
        // outcomes in an open phase; here the closed phase must be the reason given first.
        book.StoreAccepted();
        book.SetPhase(phase);
        // All seven moves run, in this order, while the list is built, so the total and balance
        // checked after the loop cover them together.
        for (BetOutcome o : {book.Place(1, 5), book.Place(0, 0), book.Remove(0, 5), book.ClearAll(),
                             book.CancelLast(), book.Double(), book.Rebet()}) {
            EXPECT_EQ(o.refusal, BetRefusal::Closed);
        }
        EXPECT_EQ(book.TotalBet(), 10);
        EXPECT_EQ(book.Balance(), 90);
        EXPECT_FALSE(TakeButtonRules::BetButtonSends(book.RoundState())) << static_cast<int>(phase);
        book.SetPhase(TakePhase::Open);
        EXPECT_TRUE(TakeButtonRules::BetButtonSends(book.RoundState()));
    }
}

TEST(TakeBetBook, LongPressRepeatsOnlyWhenTheFlagIsExactlyOne) {
    EXPECT_TRUE(TakeButtonRules::LongPressRepeats(1));
    // The flag is not read as a truth value: 2 and -1 are non-zero and still do not repeat.
    for (int flag : {0, 2, -1}) EXPECT_FALSE(TakeButtonRules::LongPressRepeats(flag)) << flag;
}

// Random betting never creates or loses a chip: balance + total bet stays put and the total is the stakes'
// sum.
TEST(TakeBetBook, RandomBettingKeepsBalanceAndTotalTogether) {
    // The fixed seed lets a failing step be reproduced.
    std::mt19937 random(20240611);
    const double start = 12345.67;
    TakeBetBook book = OpenBook(start);
    const int chips[] = {0, 1, 5, 10, 25, 100, 500, 1000, 5000};
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int step = 0; step < 5000; ++step) {
        const size_t spot = static_cast<size_t>(pick(3));
        const int chip = chips[pick(9)];
        // Placing gets three of the ten draws so that chips build up for the other moves to work
        // on.
        switch (pick(10)) {
            case 0:
            case 1:
            case 2:
                book.Place(spot, chip);
                break;
            case 3:
                book.Remove(spot, chip);
                break;
            case 4:
                book.ClearAll();
                break;
            case 5:
                book.CancelLast();
                break;
            case 6:
                book.Double();
                break;
            case 7:
                book.Rebet();
                break;
            case 8:
                book.StoreAccepted();
                break;
            default:
                // Closing at random mixes refused moves in with accepted ones, and the same checks
                // must hold after both.
                book.SetPhase(pick(2) ? TakePhase::Open : TakePhase::Closed);
                break;
        }
        // An exact comparison without tolerance, so even a tiny binary remainder left in the
        // balance would show up.
        ASSERT_EQ(book.Balance() + book.TotalBet(), start) << "step " << step;
        ASSERT_EQ(book.TotalBet(), std::accumulate(book.Stakes().begin(), book.Stakes().end(), 0)) << step;
        ASSERT_GE(book.Balance(), 0) << step;
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_GE(book.Stake(i), 0) << step;
            ASSERT_LE(book.Stake(i), book.Maxima()[i]) << step;
        }
    }
}

TEST(TakeBetBook, TheBalanceIsKeptToTheCentAfterEveryStep) {
    TakeBetBook book = OpenBook(221.07);
    ASSERT_TRUE(book.Place(0, 200).changed);
    ASSERT_TRUE(book.Place(1, 20).changed);
    EXPECT_EQ(book.Balance(), 1.07) << "221.07 - 220 in binary is 1.0699999999999932";
    ASSERT_TRUE(book.Remove(1, 20).changed);
    EXPECT_EQ(book.Balance(), 21.07);
    // Setting a balance has to round as well: in binary, 0.1 + 0.2 is slightly more than 0.3.
    book.SetBalance(0.1 + 0.2);
    EXPECT_EQ(book.Balance(), 0.3);
}

}  // namespace
