// The loaders' entry answers: what reaches the session record, which scene follows, and the failed entries
// that keep the lobby usable.
#include "GameEntry.h"

#include <gtest/gtest.h>

#include "GameLoadForm.h"
#include "gameData.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace {

using platform::Json;

// A complete, acceptable answer for the take loader, which tests then spoil or adjust one key at a
// time. The 160 bets fit G-19; another code may need a different length. The next draw lies 60 s
// after the server's time.
Json TakeAnswer(const std::string& code) {
    return Json{{"success", true},
                {"game_code", code},
                {"balance", 10250.5},
                {"total_play", 30},
                {"last_bonus", 2},
                {"play_count", 812},
                {"win_amount", 36.5},
                {"last_win_number", 17},
                {"history_number", {17, 0, 37}},
                {"history_bonus", {2, 1, 1}},
                {"coupon_details", std::vector<int>(160, 0)},
                {"game_total_counter", 90},
                {"game_counter", 44},
                {"currentServerTimeStamp", 1'700'000'030},
                {"nextDrawTimeStamp", 1'700'000'090}};
}

// Used as the check for whether a scene is available, so that only the answer decides the outcome.
bool AllBuilt(const std::string&) {
    return true;
}

class GameEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        // The round state needs its own reset: it empties the bet array, which several tests
        // expect to find untouched after a failed entry.
        gameData::LobbyReset();
    }
    // The answer is turned back into text, so each test goes through the same parsing as a real
    // response body.
    GameEntryOutcome Take(const Json& answer) { return GameEntry::Take(answer.dump(), AllBuilt); }
    platform::LogCapture log_;
};

TEST_F(GameEntryTest, TheFormSendsTheCodeAndGameload) {
    auto fields = GameLoadForm{"G-19"}.Fields();
    ASSERT_EQ(fields.size(), 2u);
    // Field order is checked as well as content: the code comes first, then the action.
    EXPECT_EQ(fields[0].name + "=" + fields[0].value, "game_code=G-19");
    EXPECT_EQ(fields[1].name + "=" + fields[1].value, "action=gameload");
}

TEST_F(GameEntryTest, ATakeAnswerFillsTheRoundAndNamesSceneAndClock) {
    Json answer = TakeAnswer("G-19");
    // One bet near the start and one in the very last position show that the array is copied in
    // full and without a shift.
    answer["coupon_details"][5] = 20;
    answer["coupon_details"][159] = 10;
    GameEntryOutcome outcome = Take(answer);

    ASSERT_EQ(outcome.scene, std::optional<std::string>("AmericanFunRlt"));
    // Stops the test here if there is no clock, since the next lines dereference it.
    ASSERT_TRUE(outcome.clock);
    EXPECT_EQ(outcome.clock->serverUnixTime, 1'700'000'030);
    EXPECT_EQ(outcome.clock->nextDrawUnixTime, 1'700'000'090);
    EXPECT_FALSE(outcome.loadLogin);
    EXPECT_EQ(gameData::playerCredit, 10250.5);
    // The answer's total play feeds two fields: the current total bet and the previous bet amount.
    EXPECT_EQ(gameData::totalBet, 30);
    EXPECT_EQ(gameData::previousBetAmount, 30);
    EXPECT_EQ(gameData::bonus, 2);
    EXPECT_EQ(gameData::gameCount, 812);
    EXPECT_EQ(gameData::winAmount, 36.5);
    EXPECT_EQ(gameData::winNumber, 17);
    EXPECT_EQ(gameData::historyWinNo, (std::vector<int>{17, 0, 37}));
    EXPECT_EQ(gameData::historyBonus, (std::vector<int>{2, 1, 1}));
    ASSERT_EQ(gameData::betArray.size(), 160u);
    EXPECT_EQ(gameData::betArray[5], 20);
    EXPECT_EQ(gameData::betArray[159], 10);
    EXPECT_EQ(gameData::totalGameTime, 90);
    EXPECT_EQ(gameData::gameCounter, 44);
    EXPECT_FALSE(log_.Contains("coupon_details for")) << "a fitting array gives no warning";
    // The body is logged as received. The check relies on the keys keeping the order in which they
    // were added, with success first.
    EXPECT_TRUE(log_.Contains("Take game response..{\"success\":true"));
}

TEST_F(GameEntryTest, TheBetFlagsFollowTotalPlay) {
    // The values 0 and 1 sit on either side of the limit: a single unit played already marks the
    // bet as sent and accepted.
    for (int totalPlay : {0, 1, 250}) {
        Json answer = TakeAnswer("G-10");
        answer["total_play"] = totalPlay;
        answer["coupon_details"] = std::vector<int>(10, 0);
        ASSERT_TRUE(Take(answer).scene);
        EXPECT_EQ(gameData::betAccepted, totalPlay >= 1) << totalPlay;
        EXPECT_EQ(gameData::betSend, totalPlay >= 1) << totalPlay;
        EXPECT_EQ(gameData::previousBetAmount, totalPlay);
    }
}

TEST_F(GameEntryTest, TheSceneFollowsTheAnswersCodeNotTheOneSent) {
    // The code that was sent and the one in the answer differ on purpose. The 156 positions belong
    // to G-20, so the 160 values sent are cut to the game in the answer.
    gameData::gameCode = "G-19";
    EXPECT_EQ(Take(TakeAnswer("G-20")).scene, std::optional<std::string>("ZedUruzedarEuropean"));
    ASSERT_EQ(gameData::betArray.size(), 156u) << "sized for the game that was entered";
}

TEST_F(GameEntryTest, MissingKeysReadAsZeroOrEmpty) {
    // The round length can't be left out here: it would read as 0, and the take loader refuses
    // rounds that are too short.
    Json answer{{"success", true}, {"game_code", "G-21"}, {"game_total_counter", 60}};
    GameEntryOutcome outcome = Take(answer);
    ASSERT_EQ(outcome.scene, std::optional<std::string>("GreenVeradiver"));
    // Missing stamps still produce a clock, with its times at 0.
    EXPECT_EQ(outcome.clock->serverUnixTime, 0);
    EXPECT_EQ(gameData::playerCredit, 0);
    // The round reset leaves the bonus at 1, so 0 shows that a missing key overwrites the field
    // rather than leaving it alone.
    EXPECT_EQ(gameData::bonus, 0);
    EXPECT_FALSE(gameData::betSend);
    EXPECT_TRUE(gameData::historyWinNo.empty());
    EXPECT_EQ(gameData::betArray, std::vector<int>(10, 0));
    EXPECT_FALSE(log_.Contains("coupon_details for")) << "nothing sent, nothing to warn about";

    // An old history is planted first, so an empty one afterwards proves that the smart loader
    // replaced it. G-13 is one of the games whose histories are stored.
    gameData::historyWinNo = {4};
    ASSERT_TRUE(GameEntry::Smart(R"({"success":true,"game_code":"G-13"})", AllBuilt).scene);
    EXPECT_TRUE(gameData::historyWinNo.empty());
    EXPECT_EQ(gameData::gameCount, 0);
}

TEST_F(GameEntryTest, StoredBetsAreSizedToTheGamesPositions) {
    struct Case {
        std::vector<int> sent;
        std::vector<int> stored;
        bool warned;
    };
    // For a game of 12 positions, 3 bets are padded with zeros and 14 are cut after the twelfth.
    // An empty array that was sent still gives a warning, unlike a missing key; an exact fit gives
    // none.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true},
        {{}, std::vector<int>(12, 0), true},
        {std::vector<int>(12, 5), std::vector<int>(12, 5), false},
    };
    for (const Case& c : cases) {
        // Without this, a warning from an earlier row would still be in the log for the next one.
        log_.Clear();
        Json answer = TakeAnswer("G-9");
        answer["coupon_details"] = c.sent;
        ASSERT_TRUE(Take(answer).scene);
        EXPECT_EQ(gameData::betArray, c.stored);
        EXPECT_EQ(log_.Contains("coupon_details for bet_values has " + std::to_string(c.sent.size()) +
                                " entries, the game has 12 positions"),
                  c.warned);
    }
}

TEST_F(GameEntryTest, RoruzoZadFillsItsThreeArraysAndLeavesBetArrayAlone) {
    Json answer = TakeAnswer("G-22");
    // This game takes an object of lists instead of one array. The 2 single bets are padded to 10,
    // the 120 double bets cut to 100, and the missing triple list becomes 1000 zeros without a
    // warning.
    answer["coupon_details"] = Json{{"single", {0, 5}}, {"double", std::vector<int>(120, 1)}};
    ASSERT_EQ(Take(answer).scene, std::optional<std::string>("RoruzoZad"));
    ASSERT_EQ(gameData::singleBetArray.size(), 10u);
    EXPECT_EQ(gameData::singleBetArray[1], 5);
    EXPECT_EQ(gameData::doubleBetArray, std::vector<int>(100, 1));
    EXPECT_EQ(gameData::tripleBetArray, std::vector<int>(1000, 0));
    // Still empty from the reset in the setup, so nothing was written to the shared array.
    EXPECT_TRUE(gameData::betArray.empty());
    EXPECT_TRUE(log_.Contains("single_bet has 2 entries"));
    EXPECT_TRUE(log_.Contains("double_bet has 120 entries"));
    EXPECT_FALSE(log_.Contains("triple_bet")) << "not sent";
}

TEST_F(GameEntryTest, FailedEntriesKeepTheLobbyUsableAndStoreNothing) {
    Json shortRound = TakeAnswer("G-19");
    // Together with the 16 at the end of this test, this pins the limit: a round of 15 s is
    // refused and one of 16 s is accepted.
    shortRound["game_total_counter"] = 15;
    Json unknownCode = TakeAnswer("G-99");
    struct Case {
        const char* name;
        GameEntryOutcome outcome;
        const char* logged;
    };
    // The entries run while this table is being built, so all five outcomes and their log lines
    // exist before the loop starts. The checks after the loop therefore cover all five at once.
    const Case cases[] = {
        {"short round", Take(shortRound), "a round of 15 s is too short"},
        {"unknown code", Take(unknownCode), "no scene for game code \"G-99\""},
        {"not built", GameEntry::Take(TakeAnswer("G-19").dump(), [](auto&) { return false; }),
         "the scene \"AmericanFunRlt\" is not built"},
        {"smart unknown G-24 name",
         GameEntry::Smart(R"({"success":true,"game_code":"G-24","balance":3})", AllBuilt),
         "no scene for game code \"G-24\""},
        {"three failed tries", GameEntry::AfterFailedTries("HTTP 500"), "big error.....HTTP 500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.outcome.responseText, "Something went wrong. Try Again") << c.name;
        EXPECT_TRUE(c.outcome.enableButtons) << c.name;
        EXPECT_FALSE(c.outcome.scene) << c.name;
        EXPECT_FALSE(c.outcome.loadLogin) << c.name;
        EXPECT_TRUE(log_.Contains(c.logged)) << c.name;
    }
    // The refused answers carried balances such as 10250.5, yet the credit is still 0: an answer
    // has to pass its checks before anything is stored.
    EXPECT_EQ(gameData::playerCredit, 0);
    EXPECT_TRUE(gameData::betArray.empty());
    Json longEnough = TakeAnswer("G-19");
    longEnough["game_total_counter"] = 16;
    EXPECT_TRUE(Take(longEnough).scene);
}

TEST_F(GameEntryTest, RefusalsAndUnreadableAnswers) {
    struct Case {
        std::string body;
        std::string text;
        bool enable;
        bool login;
        // Last and defaulted, so rows that apply to both loaders can leave it out. It marks rows
        // about bets or clock stamps, which are tried on the take loader alone.
        bool takeOnly = false;
    };
    // Three kinds of answer appear. A refusal with a message shows that text and frees the
    // buttons. The message "expired" leads to the login with no text. A body that can't be read,
    // or a value of the wrong type, also leads to the login but leaves the buttons disabled.
    const Case cases[] = {
        {R"({"success":false,"message":"Game closed"})", "Game closed", true, false},
        {R"({"success":false,"message":"expired"})", "", true, true},
        {R"({"success":"OnHold"})", "", false, true},
        {R"({"success":true,"game_code":"G-19","balance":"lots"})", "", false, true},
        {R"({"success":true,"game_code":"G-19","coupon_details":[1,"x"]})", "", false, true, true},
        {R"({"success":true,"game_code":"G-19","coupon_details":{"single":[1]}})", "", false, true, true},
        // Stamps that would freeze the clock: the next draw in milliseconds against seconds.
        {R"({"success":true,"game_code":"G-19","currentServerTimeStamp":1700000000,)"
         R"("nextDrawTimeStamp":1700000060000})",
         "", false, true, true},
        {"Bad Gateway", "", false, true},
    };
    for (const Case& c : cases) {
        for (bool take : {true, false}) {
            if (!take && c.takeOnly) continue;
            GameEntryOutcome outcome =
                take ? GameEntry::Take(c.body, AllBuilt) : GameEntry::Smart(c.body, AllBuilt);
            EXPECT_EQ(outcome.responseText, c.text) << c.body;
            EXPECT_EQ(outcome.enableButtons, c.enable) << c.body;
            EXPECT_EQ(outcome.loadLogin, c.login) << c.body;
            EXPECT_FALSE(outcome.scene) << c.body;
        }
    }
}

TEST_F(GameEntryTest, SmartAnswersStoreBalanceCountAndOnlyTwoGamesHistories) {
    struct Case {
        const char* code;
        const char* gameName;
        const char* scene;
        bool histories;
    };
    // G-24 appears twice with different scenes, so for that code the stored game name decides. For
    // G-23 and G-14 the scene differs from the game name, so there the code decides.
    const Case cases[] = {
        {"G-13", "Zadu2VadUdo", "Zadu2VadUdo", true},
        {"G-25", "BrownRoulette", "BrownRoulette", true},
        {"G-23", "ZarizeRuzuveTimer", "ZarizeRuzuve", false},
        {"G-14", "AndarBaharTimer", "AndarBahar", false},
        {"G-24", "VovevEzar1", "VovevEzar1", false},
        {"G-24", "RidezIredoTimer", "RidezIredoTimer", false},
    };
    for (const Case& c : cases) {
        // The first two rows fill the histories, so the zero counts expected in later rows also
        // show that nothing is carried over.
        gameData::LobbyReset();
        gameData::gameName = c.gameName;
        Json answer{{"success", true}, {"game_code", c.code},         {"balance", 77.25},
                    {"play_count", 9}, {"history_number", {3, 1, 4}}, {"history_bonus", {1, 2, 1}}};
        GameEntryOutcome outcome = GameEntry::Smart(answer.dump(), AllBuilt);
        EXPECT_EQ(outcome.scene, std::optional<std::string>(c.scene)) << c.code << c.gameName;
        // Unlike the take loader, the smart loader gives no clock even when the entry succeeds.
        EXPECT_FALSE(outcome.clock);
        EXPECT_EQ(gameData::playerCredit, 77.25);
        EXPECT_EQ(gameData::gameCount, 9);
        // Every row sends histories of three entries, so a count of 0 means they were ignored, not
        // absent.
        EXPECT_EQ(gameData::historyWinNo.size(), c.histories ? 3u : 0u) << c.code;
        EXPECT_EQ(gameData::historyBonus.size(), c.histories ? 3u : 0u) << c.code;
    }
}

}  // namespace
