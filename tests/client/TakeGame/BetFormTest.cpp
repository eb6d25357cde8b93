// The bet form's fields, their order and their texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TakeGame/BetForm.h"
#include "platform/core/Money.h"

namespace {

// The whole vector is compared, so an extra field, a missing one or two swapped ones fail as
// surely as a wrong text. The name in a stake array becomes the field's name, and numbers and
// arrays alike end up as text, the arrays without spaces.
TEST(BetForm, FieldsInWireOrderWithCompactArrays) {
    BetForm form{.gameCode = "G-19",
                 .gameType = 3,
                 .stakeArrays = {{"bet_values", {0, 5, 20}}},
                 .winValues = std::vector<int>{180, 0, 720},
                 .playerCredit = 995,
                 .totalBet = 25};
    EXPECT_EQ(form.Fields(), (std::vector<FormField>{{"game_code", "G-19"},
                                                     {"action", "bet"},
                                                     {"game_type", "3"},
                                                     {"bet_values", "[0,5,20]"},
                                                     {"win_values", "[180,0,720]"},
                                                     {"player_credit", "995"},
                                                     {"total_bet_amount", "25"}}));
}

// One flat stake vector is cut into a field per board. Offsets 0, 10 and 110 are where the single,
// double and triple positions begin, so 10 + 42 must come back as index 42 of the second array.
TEST(BetForm, ThreeStakeArraysAndNoWinValues) {
    TakeGameSettings roruzo = TakeGameSettings::RoruzoZad();
    std::vector<int> stakes(roruzo.PositionCount(), 0);
    stakes[7] = 5;          // single 7
    stakes[10 + 42] = 3;    // double 42
    stakes[110 + 999] = 2;  // triple 999
    BetForm form;
    form.gameCode = roruzo.gameCode;
    form.stakeArrays = BetForm::SplitStakes(roruzo.stakeFields, stakes);
    std::vector<FormField> fields = form.Fields();
    // Eight fields are code, action, type, three stake arrays, credit and total. The win values
    // were left unset and give no field at all, which is why the credit follows triple_bet
    // directly.
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields[3].first, "single_bet");
    EXPECT_EQ(fields[4].first, "double_bet");
    EXPECT_EQ(fields[5].first, "triple_bet");
    EXPECT_EQ(fields[6].first, "player_credit");
    EXPECT_EQ(fields[3].second, "[0,0,0,0,0,0,0,5,0,0]");
    // The size is asserted first because index 999 is read below.
    ASSERT_EQ(form.stakeArrays[2].stakes.size(), 1000u);
    EXPECT_EQ(form.stakeArrays[1].stakes[42], 3);
    EXPECT_EQ(form.stakeArrays[2].stakes[999], 2);
}

TEST(BetForm, CreditIsTheShortestDecimalText) {
    struct Case {
        double credit;
        const char* text;
    };
    // 0.1 + 0.2 is stored as slightly more than 0.3, and 1024.37 - 5 may also carry a binary
    // remainder, so neither may leak its digits into the text. A million must not turn into
    // exponent form, and negative zero must lose its sign.
    for (Case c : {Case{995, "995"}, Case{987.5, "987.5"}, Case{0, "0"}, Case{1000000, "1000000"},
                   Case{12345678.91, "12345678.91"}, Case{1024.37 - 5, "1019.37"}, Case{0.1 + 0.2, "0.3"},
                   Case{-0.0, "0"}, Case{999999999.99, "999999999.99"}}) {
        EXPECT_EQ(BetForm::ShortestDecimal(c.credit), c.text) << c.credit;
    }
}

TEST(BetForm, TheCreditTextIsWrittenFromTheCentValue) {
    // The subtraction leaves a value a hair off 1.07 in binary, as a credit does after a bet of
    // 220 is taken from 221.07.
    BetForm form{.gameCode = "G-19", .playerCredit = 221.07 - 220, .totalBet = 220};
    auto fields = form.Fields();
    auto credit = std::find_if(fields.begin(), fields.end(),
                               [](const FormField& f) { return f.first == "player_credit"; });
    ASSERT_NE(credit, fields.end());
    EXPECT_EQ(credit->second, "1.07");
}

TEST(Money, ToCentRoundsHalvesAwayFromZeroAndLeavesWhatItCannotRound) {
    struct Case {
        double value;
        double cents;
    };
    // 2.675 is stored just below its written value, so rounding the bare product would give 2.67.
    // At 1e15 + 0.5 the value comes back unchanged instead of being rounded. The -0.0 row compares
    // equal to 0 whatever its sign.
    for (Case c : {Case{221.07 - 220, 1.07}, Case{0.125, 0.13}, Case{-0.125, -0.13}, Case{2.675, 2.68},
                   Case{-0.0, 0}, Case{1e15 + 0.5, 1e15 + 0.5}})
        EXPECT_EQ(platform::Money::ToCent(c.value), c.cents) << c.value;
    // NaN is unequal even to itself, so it needs its own check outside the table.
    EXPECT_TRUE(std::isnan(platform::Money::ToCent(std::nan(""))));
}

}  // namespace
