// Roulette Spin's scene as built for players, on the stepped clock with a fake HTTP transport: the bet
// form a spin posts, the wheel started before the answer, the timed reveal with the win's fraction, the
// answers that leave the game, the short balance and the eraser's fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BonusPopupAnimator.h"
#include "Roulette/RouletteColours.h"
#include "Roulette/RouletteTableBuilder.h"
#include "Roulette/WinValues.h"
#include "SpinGame/BrownRoulette/BrownRoulette.h"
#include "SpinGame/BrownRoulette/SpinRoulette.h"
#include "client/Scenes/BrownRouletteScene.h"
#include "gameData.h"
#include "platform/core/Scene.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

// Plays whole rounds of the built roulette scene through its buttons and checks both the posted
// form and the figures the player sees. The fixture fills the gameData globals and swaps in a fake
// HTTP client; Enter then loads the scene, so a test that needs other globals sets them between
// the two. A round goes from chip and spot clicks to the Spin press, which leaves a request in the
// fake client, then to Respond, and then to stepping the clock until the wheel rests and the
// delayed reveal has run. Nothing moves between steps, so the timing checks rest on adding up the
// seconds already run.
constexpr const char* kBetUrl = "http://spin.test/buy";

class BrownRouletteScene : public ::testing::Test {
protected:
    // The globals outlive a single test, so they are reset before the values are set.
    // AnswersThatEndTheGame also calls this by hand to begin each of its cases anew.
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::gameCode = "G-25";
        gameData::gameType = 1;
        gameData::gameKey = "session-1";
        gameData::roomAuth = "room_auth";
        gameData::smartGameBetSendURL = kBetUrl;
        gameData::playerName = "demo";
        gameData::playerCredit = 1000;
        gameData::gameCount = 7;
        gameData::historyWinNo = {3, 0, 26};
        auto http = std::make_unique<platform::FakeHttpClient>();
        // The raw pointer has to be taken before the move below, which hands ownership to the
        // network system and leaves the local empty. The local hides the member of the same name,
        // hence this->.
        this->http = http.get();
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::move(http));
        h.Register("Lobby", [](platform::Scene&) {});
        h.Register("Login", [](platform::Scene&) {});
        h.Register("BrownRoulette", scenes::BuildBrownRouletteScene);
    }

    // Kept out of SetUp so that a test can still change gameData before the scene is built. A
    // failed ASSERT here returns from Enter alone; the calling test carries on.
    void Enter() {
        ASSERT_TRUE(h.Load("BrownRoulette"));
        h.Step();
        game = h.FindComponent<BrownRoulette>("BrownRoulette");
        ASSERT_NE(game, nullptr);
    }

    // False means that the path names no object or that the click was not taken. The frame stepped
    // afterwards lets the press show its effects before the caller checks them.
    bool Click(const std::string& path) {
        platform::Object* target = h.Find("Canvas/" + path);
        if (!target) return false;
        const bool clicked = platform::testing::ClickButton(h.GetEngine(), target);
        h.Step();
        return clicked;
    }
    // The chip must be picked first, because the spot takes whichever chip is selected. The chip
    // stays selected when this returns.
    void Stake(const std::string& spot, int chip) {
        ASSERT_TRUE(Click("Chip " + std::to_string(chip)));
        ASSERT_TRUE(Click("Table/Spot " + spot)) << spot;
    }
    // Gives the first field of that name. The marker text keeps an absent field apart from one
    // that was sent empty.
    std::string Field(size_t request, const std::string& name) const {
        for (const auto& f : http->Request(request).form)
            if (f.name == name) return f.value;
        return "<missing>";
    }
    std::string Text(const std::string& path) const {
        auto* text = h.FindComponent<platform::Text>("Canvas/" + path);
        return text ? text->GetText() : "<missing>";
    }
    // The seconds until the wheel rests after the answer came at once.
    bool RunUntilRested() {
        // The free spin takes 4 s and the settle at most 4.9 s, so 12 s is ample; a wheel that
        // still turns then makes this false instead of hanging the test.
        return h.RunUntil([&] { return !game->wheelSpinner->isSpinning(); }, 12);
    }

    platform::testing::TestHarness h;
    // Not owned: the client belongs to the engine's network system, which lives in the harness
    // above.
    platform::FakeHttpClient* http = nullptr;
    BrownRoulette* game = nullptr;
};

TEST_F(BrownRouletteScene, ASpinPostsItsFormSpinsAtOnceAndRevealsTheServersResult) {
    Enter();
    EXPECT_EQ(Text("HandBox/Value"), "R257");
    EXPECT_EQ(game->balanceTxt->GetText(), "1000.00");
    Stake("17", 10);
    Stake("Split 17-20", 5);
    Stake("Red", 2);
    // 10 + 5 + 2 = 17, taken from the balance as the chips are placed: 1000 - 17 = 983.
    EXPECT_EQ(game->totalBetTxt->GetText(), "17");
    EXPECT_EQ(game->balanceTxt->GetText(), "983.00");

    ASSERT_TRUE(Click("Spin"));
    ASSERT_EQ(http->RequestCount(), 1u);
    EXPECT_TRUE(game->wheelSpinner->isSpinning()) << "the wheel does not wait for the answer";
    EXPECT_FALSE(game->SpinButton->IsInteractable());
    EXPECT_FALSE(game->CloseButton->IsInteractable());
    // The result is ignored on purpose, since the button is locked and only the request count
    // matters.
    Click("Spin");
    EXPECT_EQ(http->RequestCount(), 1u) << "a second press while the request runs sends nothing";

    // The golden form: names in order, compact arrays, the credit after the stakes.
    const platform::HttpRequest& post = http->Request(0);
    EXPECT_EQ(post.url, kBetUrl);
    ASSERT_TRUE(post.header);
    EXPECT_EQ(post.header->value, "Bearer session-1");
    std::vector<std::string> names;
    for (const auto& f : post.form) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"game_code", "action", "game_type", "bet_values", "win_values",
                                               "player_credit", "total_bet_amount"}));
    const RouletteTable table = RouletteTableBuilder::European();
    std::string bets = "[";
    // The form carries one entry for each of the 156 table positions, zeros included, in the order
    // of the table's indices. An inserted or moved position therefore changes what the server
    // reads.
    for (size_t i = 0; i < 156; ++i) {
        const std::string& name = table.Position(i).name;
        bets += (i ? "," : "") + std::string(name == "17"            ? "10"
                                             : name == "Split 17-20" ? "5"
                                             : name == "Red"         ? "2"
                                                                     : "0");
    }
    EXPECT_EQ(Field(0, "game_code"), "G-25");
    EXPECT_EQ(Field(0, "action"), "bet");
    EXPECT_EQ(Field(0, "game_type"), "1");
    EXPECT_EQ(Field(0, "bet_values"), bets + "]");
    // 17 (black): 10 x 36 + 5 x 18; 20 (black): the split; every red number: Red's 2 x 2.
    std::string wins = "[";
    for (int n = 0; n <= 36; ++n) {
        const bool red = std::find(RouletteColours::redNo.begin(), RouletteColours::redNo.end(), n) !=
                         RouletteColours::redNo.end();
        const int value = n == 17 ? 450 : n == 20 ? 90 : red ? 4 : 0;
        wins += (n ? "," : "") + std::to_string(value);
    }
    EXPECT_EQ(Field(0, "win_values"), wins + "]");
    EXPECT_EQ(Field(0, "player_credit"), "983");
    EXPECT_EQ(Field(0, "total_bet_amount"), "17");

    // The answer comes a second into the spin, while the wheel is already turning, and must not
    // cut the spin short.
    h.RunFor(1.0);
    http->Respond(0, 200,
                  R"({"success":true,"balance":1055.5,"play_count":8,"win_number":17,"bonus":2,)"
                  R"("total_coupon_amount":72.5,"history_number":[17,3,0,26],"history_bonus":[2,1,1,1]})");
    ASSERT_TRUE(RunUntilRested());
    const SpinRouletteMotion& m = game->wheelSpinner->Motion();
    // Ball and wheel both turn, so the ball's place counts relative to the wheel. The ten whole
    // turns added change no angle but keep the dividend positive, as fmod takes its sign from it.
    const double relative = std::fmod(m.BallAngle() - m.WheelAngle() - m.PocketAngle(8) + 3600, 360.0);
    // A ball a hair before the pocket gives nearly 360 rather than nearly 0, so the shorter way
    // round is measured.
    EXPECT_LT(std::min(relative, 360 - relative), 1e-6) << "17 is pocket 8 of the wheel";
    // The motion has come to rest; one more frame lets the game write the result.
    h.Step();
    EXPECT_EQ(game->finalWinNoTxt->GetText(), "17");
    EXPECT_EQ(game->finalWinNoTxt->GetColor().g, 1) << "a black number shows white";
    EXPECT_EQ(game->totalWinTxt->GetText(), "You Won 72.50");
    EXPECT_EQ(game->balanceTxt->GetText(), "983.00") << "the credit after the stakes until the score board";
    EXPECT_TRUE(game->TablePositions[17]->winMarker->ActiveSelf());
    // The cells are named by column and row. The history 17, 3, 0, 26 fills one row per entry,
    // each number in its colour's column with 0 in the middle one, and the other cells of a row
    // stay blank.
    EXPECT_EQ(Text("History0-0/Number"), "17") << "the black column";
    EXPECT_EQ(Text("History2-0/Number"), "");
    EXPECT_EQ(Text("History2-1/Number"), "3") << "the red column";
    EXPECT_EQ(Text("History1-2/Number"), "0");

    h.RunFor(1.6);
    EXPECT_EQ(game->bonusPopup->CurrentBonus(), 2);
    h.RunFor(1.5);
    // 3.1 s after the rest the server's balance replaces the 983 left after the stakes.
    EXPECT_EQ(game->balanceTxt->GetText(), "1055.50");
    EXPECT_FALSE(game->SpinButton->IsInteractable());
    // 1.6 + 1.5 + 2.1 = 5.2 s, just past the 5 s at which the table reopens.
    h.RunFor(2.1);
    EXPECT_TRUE(game->BetPosButtons[17]->IsInteractable()) << "the table reopens 5 s after a win";
    EXPECT_EQ(game->BetPosButtons[17]->BetVal, 0);
    EXPECT_EQ(game->totalWinTxt->GetText(), "");
    // The play_count of 8 from the answer takes the place of the count of 7 set in SetUp.
    EXPECT_EQ(Text("HandBox/Value"), "R258");
    EXPECT_TRUE(game->RepeatButton->IsInteractable());
    ASSERT_TRUE(Click("Repeat"));
    EXPECT_EQ(game->BetPosButtons[17]->BetVal, 10) << "the accepted bet comes back";
    // The repeated stakes are charged again: 1055.50 - 17 = 1038.50.
    EXPECT_EQ(game->balanceTxt->GetText(), "1038.50");
    EXPECT_EQ(http->RequestCount(), 1u) << "a repeat is only placed";
}

TEST_F(BrownRouletteScene, AnswersThatEndTheGame) {
    struct Case {
        const char* what;
        const char* body;
        const char* scene;
    };
    const Case cases[] = {
        {"a number off the wheel", R"({"success":true,"win_number":40,"balance":990})", "Lobby"},
        {"expired", R"({"success":false,"message":"expired"})", "Login"},
        {"another refusal", R"({"success":false,"message":"Not enough balance"})", "Lobby"},
        {"unreadable", "<html>oops</html>", "Lobby"},
    };
    for (const Case& c : cases) {
        // Each case needs a running game, and the one before has left it. The new fake client
        // starts with no requests, and the harness itself is kept.
        SetUp();
        Enter();
        Stake("Red", 10);
        ASSERT_TRUE(Click("Spin"));
        http->Respond(http->RequestCount() - 1, 200, c.body);
        // Two frames are enough for the change of scene, although the free spin has seconds left:
        // these answers do not wait for the wheel.
        h.Step();
        h.Step();
        EXPECT_EQ(h.ActiveScene(), c.scene) << c.what;
    }
}

TEST_F(BrownRouletteScene, NoAnswerBeforeTheFreeSpinEndsLeavesForTheLobby) {
    Enter();
    Stake("Red", 10);
    ASSERT_TRUE(Click("Spin"));
    // 3.9 s lies just short of the 4 s free spin and the 0.3 s that follow cross its end, so the
    // two checks bracket the moment of leaving.
    h.RunFor(3.9);
    EXPECT_EQ(h.ActiveScene(), "BrownRoulette");
    h.RunFor(0.3);
    EXPECT_EQ(h.ActiveScene(), "Lobby");
    EXPECT_TRUE(h.Log().Contains("No result"));
}

TEST_F(BrownRouletteScene, ANewBalanceOfNothingKeepsTheTableShut) {
    // Set before Enter, because SetUp has already put 1000 there.
    gameData::playerCredit = 0;
    Enter();
    EXPECT_EQ(game->msgTxt->GetText(), "TOP UP YOUR ACCOUNT");
    EXPECT_FALSE(game->BetPosButtons[0]->IsInteractable());
    EXPECT_TRUE(game->CloseButton->IsInteractable()) << "the player can still leave";
    h.RunFor(1.6);
    EXPECT_EQ(game->msgTxt->GetText(), "");
}

TEST_F(BrownRouletteScene, ShortBalanceAndTheErasersFallback) {
    gameData::playerCredit = 12;
    Enter();
    Stake("0", 10);
    // The first chip leaves 2 of the 12, so this 10 is refused. The click itself still counts as
    // taken, which is why the assertion inside Stake holds.
    Stake("1", 10);
    EXPECT_EQ(game->msgTxt->GetText(), "TOP UP YOUR ACCOUNT");
    EXPECT_EQ(game->BetPosButtons[1]->BetVal, 0);
    EXPECT_TRUE(game->Coins[8]->IsInteractable()) << "the eraser works while chips lie on the table";
    // The eraser is picked like a chip and shows as a coin value of 0.
    ASSERT_TRUE(Click("Chip 0"));
    EXPECT_EQ(gameData::coinValue, 0);
    ASSERT_TRUE(Click("Table/Spot 0"));
    EXPECT_EQ(game->BetPosButtons[0]->BetVal, 0);
    EXPECT_EQ(gameData::coinValue, 2) << "an empty table drops the eraser for the first chip";
    EXPECT_FALSE(game->Coins[8]->IsInteractable());
    // The erased 10 is paid back to the 2 that were left.
    EXPECT_EQ(game->balanceTxt->GetText(), "12.00");
}

// The members are staked one after another, each checked against the balance still left: three
// chips of 2 bring 7 down to 1, too little for a fourth. The refusal does not take back the chips
// already placed, so the total stays 6.
TEST_F(BrownRouletteScene, ACallBetStakesEachMemberUnderItsOwnRules) {
    gameData::playerCredit = 7;
    Enter();
    ASSERT_TRUE(Click("Chip 2"));
    ASSERT_TRUE(Click("Call Zero"));
    // Split 0-3, Split 12-15 and Split 32-35 take a chip each; 26 finds the balance short.
    const RouletteTable table = RouletteTableBuilder::European();
    EXPECT_EQ(game->BetPosButtons[*table.Find("Split 0-3")]->BetVal, 2);
    EXPECT_EQ(game->BetPosButtons[*table.Find("Split 32-35")]->BetVal, 2);
    // The single numbers sit at the index equal to the number, so 26 needs no lookup by name as
    // the splits do.
    EXPECT_EQ(game->BetPosButtons[26]->BetVal, 0);
    EXPECT_EQ(game->BetRules().TotalBet(), 6);
    EXPECT_EQ(game->msgTxt->GetText(), "TOP UP YOUR ACCOUNT");
}

}  // namespace
