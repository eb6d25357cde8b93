// Zadu-2-Vad Udo's scene as built for players, on the stepped clock with a fake HTTP transport: the bet
// form, the "0.00" figures, the long press, the auto-spin series (its count, Stop, and the end by the
// credit), the bonus popup and coin flow, the history strip and the answers that end the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BonusPopupAnimator.h"
#include "SpinGame/AutoSpinLadder.h"
#include "SpinGame/Zadu2VadUdo/D2UZir.h"
#include "client/Scenes/Zadu2VadUdoScene.h"
#include "gameData.h"
#include "platform/core/Scene.h"
#include "platform/net/NetworkSystem.h"
#include "platform/render/Renderer.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

// Plays Zadu-2-Vad Udo through its buttons against a fake HTTP client, after a plain check of the
// auto-spin count's ladder. The fixture sets the gameData globals and loads the scene, so a test
// starts with an open table. From there a round is Stake, Click on Spin, and AnswerAndStop, which
// answers the newest request and runs the clock to the wheel's stop; the delayed win display and
// the reset follow in RunFor. In a series the game sends the next request itself during that wait,
// so the tests count requests to see whether it went on.
constexpr const char* kBetUrl = "http://spin.test/buy";

// The rungs are 1, 2, 5, 10, 20, 50 and 100. A count between rungs goes to its neighbour, so 7
// steps up to 10 and down to 5; the ends wrap into each other, and a count outside 1 to 100 comes
// back unchanged.
TEST(AutoSpinLadder, StepsToTheNextRungAndWraps) {
    struct Case {
        int from, up, down;
    };
    // Only the first entry needs its type written out; the others are converted to it.
    for (const Case c : {Case{1, 2, 100},
                         {2, 5, 1},
                         {3, 5, 2},
                         {7, 10, 5},
                         {10, 20, 5},
                         {19, 20, 10},
                         {50, 100, 20},
                         {100, 1, 50},
                         {0, 0, 0},
                         {101, 101, 101},
                         {-4, -4, -4}}) {
        EXPECT_EQ(AutoSpinLadder::Up(c.from), c.up) << "Plus from " << c.from;
        EXPECT_EQ(AutoSpinLadder::Down(c.from), c.down) << "Minus from " << c.from;
    }
}

class D2UZirScene : public ::testing::Test {
protected:
    // Loads the scene as well, so a later change to gameData shows only once the game reads it
    // again. Two tests call this within a loop to restart the game, which also renews the client
    // and the game pointer; pointers kept from before must not be used.
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::gameCode = "G-13";
        gameData::gameType = 1;
        gameData::gameKey = "session-1";
        gameData::smartGameBetSendURL = kBetUrl;
        gameData::playerCredit = 1000;
        // The -1 marks an entry without a number, which the strip test relies on.
        gameData::historyWinNo = {3, 7, -1};
        gameData::historyBonus = {1, 5, 1};
        gameData::longPressBet = 1;
        auto fake = std::make_unique<platform::FakeHttpClient>();
        // Taken before the move below gives the client to the network system; the fixture does not
        // own it.
        http = fake.get();
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::move(fake));
        h.Register("Lobby", [](platform::Scene&) {});
        h.Register("Login", [](platform::Scene&) {});
        h.Register("Zadu2VadUdo", scenes::BuildZadu2VadUdoScene);
        ASSERT_TRUE(h.Load("Zadu2VadUdo"));
        h.Step();
        game = h.FindComponent<D2UZir>("Zadu2VadUdo");
        ASSERT_NE(game, nullptr);
    }

    platform::Object* Find(const std::string& path) const { return h.Find("Canvas/" + path); }
    // Steps one frame after the click so that its effects can be checked at once. A missing object
    // gives false without a step.
    bool Click(const std::string& path) {
        platform::Object* target = Find(path);
        if (!target) return false;
        const bool clicked = platform::testing::ClickButton(h.GetEngine(), target);
        h.Step();
        return clicked;
    }
    void Stake(int number, int chip) {
        ASSERT_TRUE(Click("Chip " + std::to_string(chip)));
        ASSERT_TRUE(Click("Number " + std::to_string(number)));
    }
    std::string Field(size_t request, const std::string& name) const {
        for (const auto& f : http->Request(request).form)
            if (f.name == name) return f.value;
        return "<missing>";
    }
    // Builds the body of an accepted spin whose history starts with the spin's own number and
    // bonus. std::to_string writes a double with six decimals, so 135.5 goes out as 135.500000,
    // which is still valid JSON.
    static std::string Answer(double balance, int number, int bonus, double win) {
        return R"({"success":true,"balance":)" + std::to_string(balance) +
               R"(,"play_count":1,"win_number":)" + std::to_string(number) + R"(,"bonus":)" +
               std::to_string(bonus) + R"(,"total_coupon_amount":)" + std::to_string(win) +
               R"(,"history_number":[)" + std::to_string(number) + R"(,3],"history_bonus":[)" +
               std::to_string(bonus) + ",1]}";
    }
    // Answers the spin now running and steps to the wheel's stop.
    void AnswerAndStop(const std::string& body) {
        // Without a request, the count minus one below would wrap round to a huge index.
        ASSERT_GT(http->RequestCount(), 0u);
        http->Respond(http->RequestCount() - 1, 200, body);
        // The wheel waits 5.5 s at constant speed and eases out over 3.5 s, 9 s together, so the
        // limit of 10 leaves one to spare.
        ASSERT_TRUE(h.RunUntil([&] { return !game->wheelSpinner->Motion().Spinning(); }, 10));
        h.Step();
    }
    // Visible and usable are separate states here: Stop can be shown while it is locked.
    bool Shown(const platform::Ref<platform::Button>& b) const { return b->GetObject().ActiveSelf(); }
    // The button of number 0 stands in for the whole table.
    bool TableOpen() const { return game->BetPosButtons[0]->IsInteractable(); }

    platform::testing::TestHarness h;
    platform::FakeHttpClient* http = nullptr;
    D2UZir* game = nullptr;
};

TEST_F(D2UZirScene, ASpinPostsTenStakesAndShowsTheWinWithItsFraction) {
    EXPECT_EQ(gameData::coinValue, 1) << "the first chip";
    EXPECT_EQ(game->totalBetTxt->GetText(), "0.00");
    EXPECT_EQ(game->totalWinTxt->GetText(), "0.00");
    EXPECT_EQ(game->balanceTxt->GetText(), "1000.00");
    EXPECT_EQ(game->HistoryBox[1]->txtBonus->GetText(), "5x");
    Stake(7, 10);
    Stake(2, 5);
    ASSERT_TRUE(Click("Odd"));  // one chip of 5 on each odd number
    // 10 on 7, 5 on 2 and 5 on each of the five odd numbers: 10 + 5 + 25 = 40.
    EXPECT_EQ(game->totalBetTxt->GetText(), "40.00");
    ASSERT_TRUE(Click("Spin"));
    ASSERT_EQ(http->RequestCount(), 1u);
    EXPECT_TRUE(game->wheelSpinner->Motion().Spinning());
    std::vector<std::string> names;
    for (const auto& f : http->Request(0).form) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"game_code", "action", "game_type", "bet_values",
                                               "player_credit", "total_bet_amount"}));
    // The position in the array is the number itself. 7 holds its own 10 and the 5 from Odd, hence
    // 15.
    EXPECT_EQ(Field(0, "bet_values"), "[0,5,5,5,0,5,0,15,0,5]");
    EXPECT_EQ(Field(0, "player_credit"), "960");
    EXPECT_EQ(Field(0, "game_code"), "G-13");

    // 1000 - 40 + 135.5 = 1095.5, so the server's balance agrees with the stakes and the win.
    AnswerAndStop(Answer(1095.5, 7, 1, 135.5));
    EXPECT_TRUE(game->wheelRingLight->ActiveSelf());
    // The button list holds the base type. The cast is unchecked and relies on the scene having
    // made this game's own kind of button.
    EXPECT_TRUE(static_cast<D2UZirBetPos&>(*game->BetPosButtons[7]).HighlightObject->ActiveSelf());
    EXPECT_EQ(game->wheelSpinner->FinalWinNoTxt->GetText(), "7");
    // The win, its popup and the new balance appear some time after the stop, within these 2.1 s.
    h.RunFor(2.1);
    EXPECT_EQ(game->WinPopupClass->winTxt->GetText(), "135.50");
    EXPECT_EQ(game->totalWinTxt->GetText(), "135.50");
    EXPECT_EQ(game->balanceTxt->GetText(), "1095.50");
    EXPECT_FALSE(game->CoinFlow->ActiveSelf()) << "no multiplier, no coin flow";
    EXPECT_FALSE(TableOpen());
    h.RunFor(4.0);
    EXPECT_TRUE(TableOpen()) << "4 s after the win shows";
    EXPECT_EQ(game->totalBetTxt->GetText(), "0.00");
    EXPECT_EQ(game->totalWinTxt->GetText(), "0.00");
    EXPECT_FALSE(static_cast<D2UZirBetPos&>(*game->BetPosButtons[7]).HighlightObject->ActiveSelf());
    EXPECT_FALSE(game->wheelRingLight->ActiveSelf());
}

TEST_F(D2UZirScene, ALongRightPressTakesOneChipAtATimeDownToNothing) {
    Stake(7, 5);
    ASSERT_TRUE(Click("Chip 1"));
    ASSERT_TRUE(Click("Number 7"));
    ASSERT_TRUE(Click("Number 7"));
    // One chip of 5 and two of 1. With the 5 picked again, this leaves an amount that the chip
    // does not divide evenly.
    ASSERT_EQ(game->BetPosButtons[7]->BetVal, 7);
    ASSERT_TRUE(Click("Chip 5"));
    platform::Object* seven = Find("Number 7");
    ASSERT_NE(seven, nullptr);
    platform::testing::PressOn(h.GetEngine(), *seven, platform::PointerButton::Secondary);
    h.RunFor(0.55);
    // The first removal comes once the press counts as long: 7 - 5 = 2.
    EXPECT_EQ(game->BetPosButtons[7]->BetVal, 2);
    h.RunFor(0.13);
    // The repeat follows within the next 0.13 s. Only 2 are left, so 2 are taken, not 5.
    EXPECT_EQ(game->BetPosButtons[7]->BetVal, 0);
    // The button is still held down; further repeats must neither go below zero nor pay anything
    // back.
    h.RunFor(0.5);
    EXPECT_EQ(game->BetPosButtons[7]->BetVal, 0);
    EXPECT_EQ(game->balanceTxt->GetText(), "1000.00");
    EXPECT_EQ(static_cast<D2UZirBetPos&>(*game->BetPosButtons[7]).valTxt->GetText(), "");
    platform::testing::ReleaseOn(h.GetEngine(), *seven, platform::PointerButton::Secondary);
}

TEST_F(D2UZirScene, ASeriesOfFiveEndsWhenTheCreditCoversNoFurtherSpin) {
    Stake(4, 10);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Click("Plus"));  // 1 → 2 → 5
    EXPECT_EQ(game->autoSpinCountTxt->GetText(), "5");
    ASSERT_TRUE(Click("Spin"));
    EXPECT_TRUE(Shown(game->StopButton));
    EXPECT_TRUE(game->StopButton->IsInteractable());
    EXPECT_FALSE(Shown(game->SpinButton));
    // The server's balances after each spin: two more spins of 10 fit, a third does not.
    for (double balance : {25.0, 15.0, 5.0}) {
        // Each answer is a loss with a made-up balance, so the series depends on what the server
        // says and not on the sum the client had left.
        AnswerAndStop(Answer(balance, 1, 1, 0));
        // Long enough after the stop for the round to close and, if the credit covers the stakes,
        // for the next spin to be posted.
        h.RunFor(5.6);
    }
    // The balance of 25 pays for a second spin and 15 for a third; the 5 left after that is less
    // than the stake of 10.
    EXPECT_EQ(http->RequestCount(), 3u);
    EXPECT_EQ(Field(1, "player_credit"), "15") << "the next spin is charged against the server's balance";
    EXPECT_EQ(Field(2, "player_credit"), "5");
    EXPECT_EQ(Field(2, "bet_values"), "[0,0,0,0,10,0,0,0,0,0]") << "the same stakes";
    EXPECT_TRUE(TableOpen());
    EXPECT_FALSE(game->AutoSpinActive);
    // The count drops when a further spin starts, not when one ends: 5, 4, 3. The series broke off
    // there, and the count is left as it stood.
    EXPECT_EQ(game->autoSpinCountTxt->GetText(), "3");
    EXPECT_EQ(game->balanceTxt->GetText(), "5.00");
    EXPECT_EQ(game->BetPosButtons[4]->BetVal, 0) << "a full reset";
}

TEST_F(D2UZirScene, TheLastSpinOfASeriesShowsStopOffAndStopEndsTheSeries) {
    Stake(4, 10);
    ASSERT_TRUE(Click("Plus"));  // 2
    ASSERT_TRUE(Click("Spin"));
    AnswerAndStop(Answer(990, 1, 1, 0));
    h.RunFor(5.6);
    // The second spin was sent without another press.
    ASSERT_EQ(http->RequestCount(), 2u);
    EXPECT_TRUE(Shown(game->StopButton));
    EXPECT_FALSE(game->StopButton->IsInteractable()) << "nothing left to stop";
    EXPECT_EQ(game->autoSpinCountTxt->GetText(), "1");
    AnswerAndStop(Answer(980, 2, 1, 0));
    h.RunFor(5.6);
    EXPECT_EQ(http->RequestCount(), 2u);
    EXPECT_TRUE(TableOpen());
    EXPECT_TRUE(Shown(game->SpinButton));
    EXPECT_FALSE(Shown(game->StopButton));

    // Stop in the middle of a series of 10: the running spin completes, then the table.
    Stake(4, 10);
    // The count was left at 1, so three presses climb 2, 5, 10.
    ASSERT_TRUE(Click("Plus"));
    ASSERT_TRUE(Click("Plus"));
    ASSERT_TRUE(Click("Plus"));
    EXPECT_EQ(game->autoSpinCountTxt->GetText(), "10");
    ASSERT_TRUE(Click("Spin"));
    ASSERT_TRUE(Click("Stop"));
    // Stop does not break off the running spin but makes it the last one by cutting the count to
    // 1.
    EXPECT_EQ(game->autoSpinCountTxt->GetText(), "1");
    AnswerAndStop(Answer(970, 3, 1, 0));
    h.RunFor(5.6);
    // Two requests from the first series and one from this; nothing was sent after Stop.
    EXPECT_EQ(http->RequestCount(), 3u);
    EXPECT_TRUE(TableOpen());
    EXPECT_EQ(game->autoSpinCountTxt->GetText(), "1");
}

TEST_F(D2UZirScene, BonusesShowThePopupAboveTenAndTheCoinFlowExceptAtFifty) {
    struct Case {
        int bonus;
        bool popup, coinFlow;
    };
    // A bonus of 3 is shown at the wheel itself, while 12 and 50 use the popup instead. Of the
    // three, only 50 goes without the coin flow.
    for (const Case c : {Case{3, false, true}, {50, true, false}, {12, true, true}}) {
        SetUp();
        Stake(4, 10);
        ASSERT_TRUE(Click("Spin"));
        // The base win of 90 is multiplied by the bonus and added to the 990 left after the stake:
        // a bonus of 3 wins 270 and makes the balance 1260.
        AnswerAndStop(Answer(990 + 90.0 * c.bonus, 4, c.bonus, 90.0 * c.bonus));
        // Comparing two truth values checks both directions: the popup must appear where it is
        // expected and stay away where it is not.
        EXPECT_EQ(game->bonusPopup->CurrentBonus() == c.bonus, c.popup) << c.bonus;
        EXPECT_EQ(game->wheelSpinner->FinalBonus->GetObject().ActiveSelf(), !c.popup) << c.bonus;
        if (c.bonus == 3) {  // the wheel's reveal, as a picture
            // Headless, so no window is needed. The picture is only checked for being written, to
            // a folder under the working directory.
            auto renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
            ASSERT_TRUE(renderer);
            std::filesystem::create_directories("screenshots");
            h.RunFor(0.8);
            EXPECT_TRUE(renderer->SaveScreenshot("screenshots/zadu2vadudo-bonus.png"));
            // 0.8 + 1.3 s equals the 2.1 s of the other branch, so the coin flow is checked at the
            // same moment in each case.
            h.RunFor(1.3);
        } else {
            h.RunFor(2.1);
        }
        EXPECT_EQ(game->CoinFlow->ActiveSelf(), c.coinFlow) << c.bonus;
    }
}

TEST_F(D2UZirScene, AnswersThatEndTheGame) {
    struct Case {
        const char* what;
        const char* body;
        const char* scene;
    };
    // This wheel has 0 to 9, so 10 is the first number off it. A negative bonus ends the game too,
    // even with a valid number.
    const Case cases[] = {
        {"a number off the wheel", R"({"success":true,"win_number":10,"balance":990})", "Lobby"},
        {"a negative bonus", R"({"success":true,"win_number":3,"bonus":-2,"balance":990})", "Lobby"},
        {"expired", R"({"success":false,"message":"expired"})", "Login"},
        {"unreadable", "<html>oops</html>", "Lobby"},
    };
    for (const Case& c : cases) {
        SetUp();
        Stake(4, 10);
        ASSERT_TRUE(Click("Spin"));
        http->Respond(http->RequestCount() - 1, 200, c.body);
        // The wheel would turn for seconds yet; the scene changes within two frames all the same.
        h.Step();
        h.Step();
        EXPECT_EQ(h.ActiveScene(), c.scene) << c.what;
    }
}

TEST_F(D2UZirScene, TheStripSkipsEmptyEntriesAndStopsAtTheShorterArray) {
    EXPECT_EQ(game->HistoryBox[0]->txtWinNo->GetText(), "3");
    EXPECT_EQ(game->HistoryBox[2]->txtWinNo->GetText(), "") << "-1 leaves the cell";
    gameData::historyWinNo = {5, 6, 8, 9, 11};
    gameData::historyBonus = {2};
    // Called by hand because the globals changed after the scene was loaded.
    game->showHistory();
    EXPECT_EQ(game->HistoryBox[0]->txtBonus->GetText(), "2x");
    // Five numbers but one bonus: only the first pair is written, and the second cell keeps the 7
    // from SetUp.
    EXPECT_EQ(game->HistoryBox[1]->txtWinNo->GetText(), "7") << "no bonus entry: the cell stays";
}

}  // namespace
