// The round differences of the take games: clock texts, ticks and the coin shower's bonuses.
#include <gtest/gtest.h>

#include "TakeGame/TakeRoundSettings.h"

namespace {

// Checks pure rules of each game through tables: a row names a game's settings, an input and the
// expected answer, so no clock, scene or server takes part. The tests share no state and can run
// in any order. A mismatch prints the second or the bonus of its row, which does not name the
// game.
TEST(TakeRoundSettings, ClockTexts) {
    struct Case {
        TakeRoundSettings game;
        int second;
        const char* text;
    };
    // A full round reads as zero: American 60 gives "00:00" while 75 still gives "01:15", and
    // RoruzoZad does this at 120, so its 60 is an ordinary "01:00".
    const Case cases[] = {
        {TakeRoundSettings::American(), 45, "00:45"},   {TakeRoundSettings::American(), 75, "01:15"},
        {TakeRoundSettings::American(), 60, "00:00"},   {TakeRoundSettings::American(), 90, "01:30"},
        {TakeRoundSettings::European(), 7, "07"},       {TakeRoundSettings::European(), 60, "00"},
        {TakeRoundSettings::DizirAviro(), 45, "45"},    {TakeRoundSettings::Zereduza(), 65, "01:05"},
        {TakeRoundSettings::RoruzoZad(), 120, "00:00"}, {TakeRoundSettings::RoruzoZad(), 119, "01:59"},
        {TakeRoundSettings::RoruzoZad(), 60, "01:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.game.ClockTextOf(c.second), c.text) << c.second;
}

// The flag passed to Ticks does not weigh the same in both games: at 30 it silences American,
// while DizirAviro ticks at 1 and 9 even with it set.
TEST(TakeRoundSettings, TicksAndResyncSeconds) {
    const TakeRoundSettings american = TakeRoundSettings::American();
    const TakeRoundSettings dizir = TakeRoundSettings::DizirAviro();
    EXPECT_TRUE(american.Ticks(30, false));
    EXPECT_FALSE(american.Ticks(30, true));
    for (int s : {0, 10, 30}) EXPECT_FALSE(dizir.Ticks(s, false)) << s;
    for (int s : {1, 9}) EXPECT_TRUE(dizir.Ticks(s, true)) << s;
    EXPECT_TRUE(TakeRoundSettings::RoruzoZad().IsResyncSecond(60));
    EXPECT_FALSE(american.IsResyncSecond(60));
}

// The yellow rows sit around the upper limit: 15 starts the shower, 16 does not.
TEST(TakeRoundSettings, CoinShowerBonuses) {
    struct Case {
        TakeRoundSettings game;
        int bonus;
        bool shower;
    };
    const Case cases[] = {
        {TakeRoundSettings::DizirAviro(), 2, true},        {TakeRoundSettings::DizirAviro(), 4, true},
        {TakeRoundSettings::DizirAviro(), 3, false},       {TakeRoundSettings::VerAdiverGreen(), 3, false},
        {TakeRoundSettings::VerAdiverYellow(), 3, true},   {TakeRoundSettings::VerAdiverYellow(), 15, true},
        {TakeRoundSettings::VerAdiverYellow(), 16, false}, {TakeRoundSettings::VerAdiverYellow(), 1, false},
        {TakeRoundSettings::American(), 4, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.game.StartsCoinShower(c.bonus), c.shower) << c.bonus;
}

}  // namespace
