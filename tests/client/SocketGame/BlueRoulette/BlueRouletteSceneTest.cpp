// The Blue and Green roulette scenes on a fake socket and a fake HTTP transport, on the stepped clock:
// a round from the join to the refresh with a win of 36 on 17 and its reveal's timeline, the green zero,
// the round ids of the two colourways, a chip under the minimum, and the eraser dropped by Clear.
#include <gtest/gtest.h>

#include "Roulette/RouletteTableBuilder.h"
#include "Shell/BonusPopupAnimator.h"
#include "Shell/gameData.h"
#include "SocketGame/BlueRoulette/BlueRouletteWheel.h"
#include "SocketGame/BlueRoulette/managerBlueRoulette.h"
#include "client/Scenes/BlueRouletteScene.h"
#include "platform/core/Scene.h"
#include "platform/data/Json.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeWebSocketFactory.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

// Runs a whole roulette scene on fakes: SetUp fills the global gameData and installs the
// transports, Enter loads a scene and picks up its game and socket, and Join plays the server's
// opening frames. Enter must come before Join, Popup and RunUntilStopped, because it sets the
// pointers they follow. Time moves with the harness's steps, so a test can look just before and
// just after a delay ends.
class BlueRouletteSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::playerCredit = 1000;
        gameData::gameKey = "k-1";
        gameData::gameCount = 7;
        gameData::smartGameStartURL = "http://smart.test/start";
        // The raw pointer is taken before the client is moved into the network system, which owns
        // it from then on. The local variable hides the member of the same name, hence this->http.
        auto http = std::make_unique<platform::FakeHttpClient>();
        this->http = http.get();
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::move(http));
        platform::NetworkSystem::Of(h.GetEngine()).UseWebSockets(fakes.Factory());
        h.Register("Lobby", [](platform::Scene& s) { s.CreateObject("LobbyRoot"); });
        h.Register("BlueRoulette", [](platform::Scene& s) {
            scenes::BuildBlueRouletteScene(s, scenes::RouletteColourway::Blue, {"127.0.0.1", 4200});
        });
        h.Register("GreenRoulette", [](platform::Scene& s) {
            scenes::BuildBlueRouletteScene(s, scenes::RouletteColourway::Green, {"127.0.0.1", 4201});
        });
    }

    // Both colourways name their game object "BlueRoulette", so one lookup serves the two scenes.
    // The count of 1 also proves that loading a scene opens a single socket. It returns void
    // because the ASSERT_ macros need that.
    void Enter(const std::string& scene) {
        gameData::gameName = scene;
        ASSERT_TRUE(h.Load(scene));
        h.Step();
        game = h.FindComponent<managerBlueRoulette>("BlueRoulette");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(fakes.Count(), 1u);
        fake = &fakes[0];
    }
    // Joins a round with `remaining` whole seconds left. The server's time is 100, so Join(20)
    // sends 120 as the next draw. The socket has to open before the frame arrives, and the steps
    // let the scene take in each event.
    void Join(int remaining) {
        fake->ServerOpens();
        h.Step();
        fake->ServerSends(R"({"messsage":"initial_start","currentServerTimeStamp":100,"nextDrawTimeStamp":)" +
                          std::to_string(100 + remaining) + R"(,"win_no":26,"history":[26,3]})");
        h.Step();
        h.Step();
    }
    // Returns false when the path names no object or the click is not taken. The step afterwards
    // lets the click's effects reach the texts before the caller reads them.
    bool Click(const std::string& path) {
        platform::Object* target = h.Find("Canvas/" + path);
        if (!target) return false;
        const bool clicked = platform::testing::ClickButton(h.GetEngine(), target);
        h.Step();
        return clicked;
    }
    // Reads as empty while the popup is hidden, so a caption left from an earlier message cannot
    // pass for a new one.
    std::string Popup() const {
        return game->Popupmsg->message->ActiveSelf() ? game->Popupmsg->caption->GetText() : "";
    }
    // Call it once the wheel is turning: on a resting wheel the condition holds at once. The limit
    // of 12 keeps a wheel that does not stop from hanging the test.
    bool RunUntilStopped() {
        return h.RunUntil([&] { return !game->wheelSpinner->Motion().IsSpinning(); }, 12);
    }

    platform::FakeWebSocketFactory fakes;  // outlives the harness that holds its sockets
    platform::testing::TestHarness h;
    platform::FakeHttpClient* http = nullptr;
    platform::FakeWebSocket* fake = nullptr;
    managerBlueRoulette* game = nullptr;
};

TEST_F(BlueRouletteSceneTest, AWinOfThirtySixOnSeventeenFromTheJoinToTheRefresh) {
    Enter("BlueRoulette");
    EXPECT_EQ(fake->Url(), "ws://127.0.0.1:4200");
    EXPECT_FALSE(game->clock->ActiveSelf());
    Join(20);
    EXPECT_TRUE(game->clock->ActiveSelf());
    EXPECT_EQ(game->handIdTxt->GetText(), "R167");
    // The index is a place on the wheel, not the number: counted from the zero pocket, 26 is the
    // last of 37, so 36.
    EXPECT_EQ(game->wheelSpinner->Motion().CurrentPocketIndex(), 36) << "the wheel rests on 26";
    auto cell = [&](const std::string& name) {
        return h.FindComponent<platform::Text>("Canvas/" + name)->GetText();
    };
    // The second figure in a slot's name is the place in the history: 26 came first and sits in
    // row 0, 3 came second and sits in row 1. Row 2 has no entry in a history of two.
    EXPECT_EQ(cell("History0-0/Number"), "26");
    EXPECT_EQ(cell("History2-1/Number"), "3");
    EXPECT_EQ(cell("History1-2/Number"), "") << "a slot the server never filled is blank, not a zero";
    EXPECT_EQ(game->timerTxt->GetText(), "20");
    EXPECT_FLOAT_EQ(game->timerFillImage->FillAmount(), 0.5f);
    ASSERT_TRUE(Click("Chip 2"));
    ASSERT_TRUE(Click("Table/Spot 17"));
    EXPECT_EQ(game->totalBetTxt->GetText(), "2");
    EXPECT_EQ(game->balanceTxt->GetText(), "998.00");

    // Takes the round from 20 seconds left to just under 10. By then the socket has sent two
    // frames, and the one at index 1 is the bet.
    h.RunFor(10.2);
    ASSERT_EQ(fake->Sent().size(), 2u);
    const platform::Json frame = platform::Json::parse(fake->Sent()[1]);
    // Collected by iteration, so the comparison covers the order of the keys as well as their
    // names.
    std::vector<std::string> keys;
    for (auto it = frame.begin(); it != frame.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"purpose", "uniqid", "dev", "total_bet", "current_balance",
                                        "bet_values", "win_values", "player_id", "agent_id", "stock_id"}));
    EXPECT_EQ(frame["total_bet"], 2);
    ASSERT_EQ(frame["bet_values"].size(), 156u);
    ASSERT_EQ(frame["win_values"].size(), 37u);
    // The chip of 2 on 17 would return 2 x 36 = 72, written as an integer; 16 holds no chip and
    // stays 0. There is one entry for each number from 0 to 36.
    EXPECT_TRUE(frame["win_values"][17].is_number_integer());
    EXPECT_EQ(frame["win_values"][17], 72);
    EXPECT_EQ(frame["win_values"][16], 0);
    EXPECT_FALSE(game->BetPosButtons[17]->IsInteractable());
    EXPECT_EQ(game->timerTxt->GetText(), "10");
    fake->ServerSends(R"({"messsage":"bet_placed"})");
    // The result comes about 10 seconds before the draw and has to be held: the next run passes
    // the draw, and the number text is still empty while the wheel turns.
    fake->ServerSends(
        R"({"messsage":"win_generated","numb":17,"win_amount":36,"total_bet":2,"bonus":2,"history":[17,26,3]})");
    h.RunFor(10);
    EXPECT_TRUE(game->wheelSpinner->Motion().IsSpinning());
    EXPECT_FALSE(game->clock->ActiveSelf()) << "the clock hides while the wheel turns";
    EXPECT_EQ(game->finalWinNoTxt->GetText(), "");
    ASSERT_TRUE(RunUntilStopped());
    // One more step after the stop, so the game can act on it before the reveal is read.
    h.Step();
    EXPECT_EQ(game->finalWinNoTxt->GetText(), "17");
    EXPECT_EQ(game->finalWinNoTxt->GetColor(), (platform::Color{1, 1, 1, 1})) << "17 is black: white";
    EXPECT_EQ(game->totalWinTxt->GetText(), "You Won 36.00");
    EXPECT_TRUE(game->TablePositions[17]->winMarker->ActiveSelf());
    EXPECT_NE(game->bonusPopup->CurrentBonus(), 2);

    // The checks straddle the delays after the stop: 1.3 and 1.6 around 1.5, 2.8 and 3.1 around
    // 3.0, then 3.6 past 3.5.
    h.RunFor(1.3);
    EXPECT_NE(game->bonusPopup->CurrentBonus(), 2) << "the colour voice and the bonus come 1.5 s later";
    h.RunFor(0.3);
    EXPECT_EQ(game->bonusPopup->CurrentBonus(), 2);
    EXPECT_FALSE(game->coinFlyAnim->ActiveSelf());
    EXPECT_TRUE(game->CloseButton->IsInteractable());
    h.RunFor(1.2);
    EXPECT_FALSE(game->coinFlyAnim->ActiveSelf());
    h.RunFor(0.3);
    EXPECT_TRUE(game->coinFlyAnim->ActiveSelf()) << "the win 1.5 s after the colour voice";
    // 998 + 36: the credit follows the frame's "win_amount", not the 72 the client put in its own
    // "win_values".
    EXPECT_EQ(game->balanceTxt->GetText(), "1034.00");
    EXPECT_EQ(http->RequestCount(), 0u);
    h.RunFor(0.5);
    EXPECT_EQ(http->RequestCount(), 1u) << "the refresh 2 s after the colour voice";
}

TEST_F(BlueRouletteSceneTest, ZeroShowsGreenInTheGreenScene) {
    Enter("GreenRoulette");
    EXPECT_EQ(fake->Url(), "ws://127.0.0.1:4201");
    // With 11 seconds left the spots are closed, whereas the join at 20 seconds in the test above
    // could still bet.
    Join(11);
    EXPECT_FALSE(game->BetPosButtons[0]->IsInteractable()) << "betting stays closed for this round";
    fake->ServerSends(
        R"({"messsage":"win_generated","numb":0,"win_amount":0,"total_bet":0,"bonus":1,"history":[0,26,3]})");
    h.RunFor(11.5);
    ASSERT_TRUE(RunUntilStopped());
    h.Step();
    EXPECT_EQ(game->finalWinNoTxt->GetText(), "0");
    EXPECT_EQ(game->finalWinNoTxt->GetColor(), (platform::Color{0, 1, 0, 1}));
    // A new round with 240 - 200 = 40 seconds to the draw, which opens the spots again.
    fake->ServerSends(
        R"({"messsage":"start_timer","currentServerTimeStamp":200,"nextDrawTimeStamp":240,"history":[0,26,3]})");
    h.Step();
    h.Step();
    // Both scenes start from a gameCount of 7, yet this one shows R157 where the blue one shows
    // R167.
    EXPECT_EQ(game->handIdTxt->GetText(), "R157");
    EXPECT_TRUE(game->BetPosButtons[0]->IsInteractable());
}

TEST_F(BlueRouletteSceneTest, AChipUnderTheMinimumIsRefusedAndTheEraserFallsBackOnClear) {
    Enter("BlueRoulette");
    Join(30);
    // Set directly, past the chip buttons, to get a value below the minimum of 2. The refusal must
    // leave both the spot and the balance untouched.
    gameData::coinValue = 1;
    ASSERT_TRUE(Click("Table/Spot 17"));
    EXPECT_EQ(Popup(), "MINIMUM BET IS 2");
    EXPECT_EQ(game->BetPosButtons[17]->BetVal, 0);
    EXPECT_EQ(game->balanceTxt->GetText(), "1000.00");

    ASSERT_TRUE(Click("Chip 5"));
    ASSERT_TRUE(Click("Table/Spot 17"));
    EXPECT_TRUE(game->Coins[8]->IsInteractable()) << "the eraser works while chips lie on the table";
    // "Chip 0" is the eraser: it sets the coin value to 0. Clear then returns the stake of 5, and
    // with no chips left the selection must go back to a real coin.
    ASSERT_TRUE(Click("Chip 0"));
    EXPECT_EQ(gameData::coinValue, 0);
    ASSERT_TRUE(Click("Clear"));
    EXPECT_EQ(game->BetPosButtons[17]->BetVal, 0);
    EXPECT_EQ(game->balanceTxt->GetText(), "1000.00");
    EXPECT_EQ(gameData::coinValue, 2) << "an empty table drops the eraser for the first chip";
    EXPECT_FALSE(game->Coins[8]->IsInteractable());
}

}  // namespace
