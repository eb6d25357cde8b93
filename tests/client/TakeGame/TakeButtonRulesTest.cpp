// The button looks of a take game in every phase of the round.
#include <gtest/gtest.h>

#include "TakeGame/TakeButtonRules.h"

namespace {

// Builds round states by hand and checks which buttons TakeButtonRules shows, enables and
// highlights for them. The rules take only a state and the game's settings, so no scene or bet
// book is needed. The first tests go through the looks of single games row by row; a later one
// runs seven games through the phases outside open betting to check what they have in common. The
// three constants name the looks that recur in the tables.
constexpr ControlState kOff{false, true, false};  // disabled, shown
constexpr ControlState kHidden{false, false, false};
constexpr ControlState kOn{true, true, true};  // enabled with its highlight

// The defaults describe a player with no earlier bet, money in hand and a cancel still available,
// so a row spells out only what it is about.
TakeRoundState State(TakePhase phase, int totalBet, int previous = 0, double balance = 100,
                     bool armed = true) {
    return {.phase = phase,
            .totalBet = totalBet,
            .previousBetAmount = previous,
            .balance = balance,
            .cancelArmed = armed};
}

TEST(TakeButtonRules, AmericanLooks) {
    const TakeGameSettings american;
    struct Case {
        const char* what;
        TakeRoundState state;
        ControlState bet, prev, clear, cancelLast, take;
        bool positions;
    };
    // Bet and Prev take turns in one place. With nothing down and an earlier bet of 50, a balance
    // of 50 shows Prev; at 49.5 Prev goes and a disabled Bet returns. Once 20 is down, Bet is back
    // and enabled whatever the earlier bet was.
    const Case cases[] = {
        {"open, nothing down", State(TakePhase::Open, 0), kOff, kHidden, kOff, kOff, kOff, true},
        {"open, rebet affordable", State(TakePhase::Open, 0, 50, 50), kHidden, kOn, kOff, kOff, kOff, true},
        {"open, rebet too dear", State(TakePhase::Open, 0, 50, 49.5), kOff, kHidden, kOff, kOff, kOff, true},
        {"open, chips down", State(TakePhase::Open, 20, 50), kOn, kHidden, kOn, kOn, kOff, true},
        {"open, chips down, cancel used", State(TakePhase::Open, 20, 0, 100, false), kOn, kHidden, kOn, kOff,
         kOff, true},
        // A lost round shown after betting closed: rebet is not offered until betting opens.
        {"closed, rebet affordable", State(TakePhase::Closed, 0, 50, 500), kHidden, kOff, kOff, kOff, kOff,
         false},
        {"sending", State(TakePhase::Sending, 20), kOff, kHidden, kOff, kOff, kOff, false},
        {"accepted", State(TakePhase::Accepted, 20, 20), kOff, kHidden, kOff, kOff, kOff, false},
        {"win waiting", State(TakePhase::WinWaiting, 20, 20), kOff, kHidden, kOff, kOff, kOn, false},
        {"claim under way", State(TakePhase::Claiming, 20, 20), kOff, kHidden, kOff, kOff, kOff, false},
    };
    for (const Case& c : cases) {
        TakeButtonStates b = TakeButtonRules::For(c.state, american);
        EXPECT_EQ(b.bet, c.bet) << c.what;
        EXPECT_EQ(b.prev, c.prev) << c.what;
        EXPECT_EQ(b.clear, c.clear) << c.what;
        EXPECT_EQ(b.cancelLast, c.cancelLast) << c.what;
        EXPECT_EQ(b.take, c.take) << c.what;
        EXPECT_EQ(b.doubleBet, kHidden) << c.what;
        EXPECT_EQ(b.positions, c.positions) << c.what;
        // Zoom has no column of its own because it is enabled exactly when the positions are.
        EXPECT_EQ(b.zoom, c.positions) << c.what;
    }
}

TEST(TakeButtonRules, DoubleGamesDisableDoubleBelowTheTotalAndHideTakeUntilOffered) {
    const TakeGameSettings dizir = TakeGameSettings::DizirAviro();
    // Enabled but without the highlight, the look of Double and Clear in this game.
    constexpr ControlState kOnPlain{true, true, false};
    struct Case {
        const char* what;
        TakeRoundState state;
        ControlState bet, doubleBet, clear, take;
    };
    // Doubling a total of 40 needs another 40, so 39 disables the button but leaves it shown.
    // While a win waits, Bet is hidden and Take appears, which is hidden in the other rows.
    const Case cases[] = {
        {"chips down, balance covers", State(TakePhase::Open, 40, 0, 40), kOn, kOnPlain, kOnPlain, kHidden},
        {"chips down, balance short", State(TakePhase::Open, 40, 0, 39), kOn, kOff, kOnPlain, kHidden},
        {"closed", State(TakePhase::Closed, 40), kOff, kOff, kOff, kHidden},
        {"win waiting", State(TakePhase::WinWaiting, 40), kHidden, kOff, kOff, kOn},
    };
    for (const Case& c : cases) {
        TakeButtonStates b = TakeButtonRules::For(c.state, dizir);
        EXPECT_EQ(b.bet, c.bet) << c.what;
        EXPECT_EQ(b.doubleBet, c.doubleBet) << c.what;
        EXPECT_EQ(b.clear, c.clear) << c.what;
        EXPECT_EQ(b.take, c.take) << c.what;
        EXPECT_EQ(b.cancelLast, kHidden) << c.what;
    }
}

TEST(TakeButtonRules, SideBySideKeepsBetAndPrevShown) {
    const TakeGameSettings european = TakeGameSettings::European();
    for (TakePhase phase : {TakePhase::Open, TakePhase::Closed, TakePhase::WinWaiting}) {
        for (int total : {0, 20}) {
            // The earlier bet of 10 is affordable in each pass, so only the phase and the table
            // can decide whether Prev is enabled.
            TakeButtonStates b = TakeButtonRules::For(State(phase, total, 10, 100), european);
            EXPECT_TRUE(b.bet.shown && b.prev.shown) << static_cast<int>(phase) << " " << total;
            EXPECT_EQ(b.prev.enabled, phase == TakePhase::Open && total == 0);
            EXPECT_EQ(b.cancelLast, kHidden);
        }
    }
}

// Outside open betting nothing but Take (while a win waits) accepts input, in every game.
TEST(TakeButtonRules, OnlyTakeIsEverEnabledOutsideOpenBetting) {
    for (const TakeGameSettings& game :
         {TakeGameSettings::American(), TakeGameSettings::European(), TakeGameSettings::RoruzoZad(),
          TakeGameSettings::VerAdiverYellow(), TakeGameSettings::DizirAviro(), TakeGameSettings::Zereduza(),
          TakeGameSettings::VerAdiverGreen()}) {
        for (TakePhase phase :
             {TakePhase::Closed, TakePhase::Sending, TakePhase::Accepted, TakePhase::Fetching,
              TakePhase::Spinning, TakePhase::WinWaiting, TakePhase::Claiming}) {
            for (int total : {0, 30}) {
                // Plenty of money, an earlier bet and an armed cancel remove the other reasons for
                // a disabled button; what remains is the phase.
                TakeRoundState state = State(phase, total, 30, 1000);
                TakeButtonStates b = TakeButtonRules::For(state, game);
                for (ControlState c : {b.bet, b.prev, b.doubleBet, b.clear, b.cancelLast})
                    EXPECT_FALSE(c.enabled) << game.gameCode << " phase " << static_cast<int>(phase);
                EXPECT_FALSE(b.positions || b.zoom);
                EXPECT_EQ(b.take.enabled, phase == TakePhase::WinWaiting);
                // The button's look and the check made when it is pressed must agree, or an
                // enabled Take would do nothing.
                EXPECT_EQ(TakeButtonRules::TakeButtonClaims(state), phase == TakePhase::WinWaiting);
                EXPECT_FALSE(b.bet.shown && b.prev.shown && game.buttons != TakeButtonLayout::SideBySide)
                    << "Bet and Prev share one place";
            }
        }
    }
}

// Both figures have to be 0: a 5 in either place keeps the eraser from falling back.
TEST(TakeButtonRules, TheEraserFallsBackOnlyOnAnEmptyTable) {
    EXPECT_TRUE(TakeButtonRules::EraserFallsBack(0, 0));
    EXPECT_FALSE(TakeButtonRules::EraserFallsBack(0, 5));
    EXPECT_FALSE(TakeButtonRules::EraserFallsBack(5, 0));
}

}  // namespace
