// The lobby's decisions: the buttons on offer, the game table, the player details and the model picture.
#include <gtest/gtest.h>

#include "Shell/LobbyGameTable.h"
#include "Shell/LobbyModelPicture.h"
#include "Shell/PlayerDetailsOutcome.h"
#include "Shell/gameData.h"
#include "platform/core/Log.h"

namespace {

// Checks four decisions the lobby makes from plain values: which scene buttons to show, what a
// clicked button's name leads to, what an answer about the player does, and which model picture is
// chosen. The button, table and picture tests pass literals to static functions and compare what
// comes back. The player details tests also look at side effects, since a good answer is stored in
// the static gameData. Their fixture therefore resets that state before each test and captures the
// log.
TEST(LobbyButtonsOnOffer, FirstButtonPerCodeInListOrderAndNoOtherCodes) {
    const std::vector<std::string> scene{"FUNY", "XYZ", "FUNY", "ABT", "funy", "", "D2UZIR", "ABT"};
    // The offer's order decides, not the scene's: D2UZIR at index 6 comes first, then FUNY at 0
    // and ABT at 3. The repeats at 2 and 7 are dropped, lower-case funy does not count as FUNY,
    // and XYZ and the empty string give no index.
    EXPECT_EQ(LobbyGameTable::ButtonsOnOffer(scene), (std::vector<size_t>{6, 0, 3}));
}

TEST(LobbyButtonsOnOffer, AListThatNamesACodeTwiceShowsItsButtonOnce) {
    const std::vector<std::string> scene{"A", "B"};
    const std::vector<std::string_view> offer{"B", "A", "B"};
    EXPECT_EQ(LobbyGameTable::ButtonsOnOffer(scene, offer), (std::vector<size_t>{1, 0}));
}

TEST(LobbyGameTable, RowsByButtonName) {
    struct Case {
        const char* button;
        const char* log;
        const char* name;
        const char* text;
        const char* code;
        GameLoader loader;
    };
    // The last three rows have no game to load. A known button without a game keeps its own log
    // line, while btn_zereduza, which differs from a known name only in its first letter's case,
    // falls through to the unknown-button row.
    const Case cases[] = {
        {"Btn_zeduruzedar2", "Load Zeduruzedar American game", "ZeduruzedarAm",
         "Loading Zeduruzedar American", "G-19", GameLoader::Take},
        {"Btn_zereduza", "Load zereduza game", "Zereduza", "Loading Zereduza", "G-9", GameLoader::Take},
        {"Btn_veradiverYellow", "Load veradiver Yellow game", "VeradiverYellow", "Loading Veradiver", "G-18",
         GameLoader::Take},
        {"Btn_rouletteSpin", "Load Roulette Spin game", "BrownRoulette", "Loading Roulette Spin", "G-25",
         GameLoader::Smart},
        {"Btn_vovevEzar1", "Load VovevEzar1 Timer game", "VovevEzar1", "Loading VovevEzar1 Timer", "G-24",
         GameLoader::Smart},
        {"Btn_52cards", "Load 52 Cards game", "", "", "", GameLoader::None},
        {"Btn_tirazovo", "Load Tirazovo game", "", "", "", GameLoader::None},
        {"btn_zereduza", "No Games Clicked", "", "", "", GameLoader::None},
    };
    for (const Case& c : cases) {
        LobbyGameRow row = LobbyGameTable::ForButton(c.button);
        EXPECT_EQ(row.infoLog, c.log) << c.button;
        EXPECT_EQ(row.gameName, c.name) << c.button;
        EXPECT_EQ(row.responseText, c.text) << c.button;
        EXPECT_EQ(row.gameCode, c.code) << c.button;
        EXPECT_EQ(row.loader, c.loader) << c.button;
    }
}

class PlayerDetailsTest : public ::testing::Test {
protected:
    // gameData is static, so values stored by one test would still be there in the next.
    void SetUp() override { gameData::ResetToDefaults(); }
    platform::LogCapture log_;
};

TEST_F(PlayerDetailsTest, SuccessStoresBalanceIdsAndTheWelcome) {
    auto outcome = PlayerDetailsOutcome::FromAnswer(
        R"({"success":true,"balance":98765432.1,"player_id":"P9","parent":"A1","s_parent":"S2","ss_parent":"T3"})");
    EXPECT_EQ(outcome.next, PlayerDetailsOutcome::Next::ShowGames);
    EXPECT_EQ(outcome.responseMessage, "");
    // Compared exactly, because the balance must stay a double all the way: a float near this size
    // moves in steps of 8 and would lose the .1.
    EXPECT_EQ(gameData::playerCredit, 98765432.1);
    EXPECT_EQ(gameData::playerId, Text("P9"));
    EXPECT_EQ(gameData::gameAgent, Text("A1"));
    EXPECT_EQ(gameData::gameStockey, Text("S2"));
    EXPECT_EQ(gameData::gameSuperStockey, Text("T3"));
    EXPECT_EQ(gameData::adminMessage, Text(PlayerDetailsOutcome::kWelcome));
    EXPECT_TRUE(log_.Contains("player: P9  Agent: A1  Stockey: S2"));
}

TEST_F(PlayerDetailsTest, RefusalsFailuresAndBrokenAnswers) {
    using Next = PlayerDetailsOutcome::Next;
    struct Case {
        const char* body;
        Next next;
        const char* message;
    };
    // Only maintenance keeps the player where they are; the other refusals lead back to the login.
    // A balance sent as a string and a body that is not JSON count as broken answers and share one
    // text, even when success is true.
    const Case cases[] = {
        {R"({"success":false,"message":"expired"})", Next::Login, "Expired.."},
        {R"({"success":false,"message":"maintanance"})", Next::Stay,
         "Server is under maintanance!. Please try again later"},
        {R"({"success":false,"message":"blocked"})", Next::Login,
         "Something went wrong!. Please try again later."},
        {R"({"success":true,"balance":"12"})", Next::Login, "Something went wrong. Please Contact Office!"},
        {"<html>", Next::Login, "Something went wrong. Please Contact Office!"},
    };
    for (const Case& c : cases) {
        // A marker set afresh for each body. If it is still 7 afterwards, nothing was stored, not
        // even from the answer that says success but carries the balance as "12".
        gameData::playerCredit = 7;
        auto outcome = PlayerDetailsOutcome::FromAnswer(c.body);
        EXPECT_EQ(outcome.next, c.next) << c.body;
        EXPECT_EQ(outcome.responseMessage, c.message) << c.body;
        EXPECT_EQ(gameData::playerCredit, 7) << c.body;
    }
    // There is no body to read here, so the cause goes to the log while the player gets a general
    // text.
    auto failed = PlayerDetailsOutcome::AfterFailedTries("timed out");
    EXPECT_EQ(failed.next, Next::Login);
    EXPECT_EQ(failed.responseMessage, "Something went wrong. Please try again.");
    EXPECT_TRUE(log_.Contains("Fetch player data error: timed out"));
}

TEST(LobbyModelPicture, HiddenFixedWeekdayAndOutOfRange) {
    constexpr int kSunday = 0, kMonday = 1, kSaturday = 6;
    struct Case {
        int show, isStatic, id, weekday;
        bool container;
        std::optional<size_t> picture;
        const char* weekdayName;
    };
    // The weekday counts from Sunday as 0, but the pictures start with Monday: Sunday gives 6,
    // Monday 0 and Saturday 5. The weekday is used when isStatic is 0 or when the fixed id has no
    // picture, and its name is filled in only then. With show at 0 nothing is chosen, whatever the
    // id.
    const Case cases[] = {
        {0, 1, 2, kSunday, false, std::nullopt, ""}, {1, 1, 2, kSunday, true, 2, ""},
        {1, 0, 2, kSunday, true, 6, "Sunday"},       {1, 0, 2, kMonday, true, 0, "Monday"},
        {1, 0, 0, kSaturday, true, 5, "Saturday"},   {1, 1, 7, kMonday, true, 0, "Monday"},
        {1, 1, -1, kSunday, true, 6, "Sunday"},
    };
    for (const Case& c : cases) {
        // The last argument is the number of pictures, so fixed ids 0 to 6 are valid, and 7 and -1
        // fall back to the weekday.
        auto choice = LobbyModelPicture::Choose(c.show, c.isStatic, c.id, c.weekday, 7);
        EXPECT_EQ(choice.showContainer, c.container) << c.id << " " << c.weekday;
        EXPECT_EQ(choice.picture, c.picture) << c.id << " " << c.weekday;
        EXPECT_EQ(choice.weekdayName, c.weekdayName) << c.id << " " << c.weekday;
    }
    // Sunday wants index 6, which three pictures do not have; the answer is no picture, not the
    // nearest one.
    EXPECT_EQ(LobbyModelPicture::Choose(1, 0, 0, kSunday, 3).picture, std::nullopt) << "fewer pictures";
}

}  // namespace
