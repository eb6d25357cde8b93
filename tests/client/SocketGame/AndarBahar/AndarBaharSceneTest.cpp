// The Andar Bahar scene on a fake socket the network phase holds: the address it connects to, the join
// frame, the bet at the closing second, leaving once (also while connecting, and bounded when the peer
// never answers the close), the network error's way out, and frames that come after the scene is gone.
#include <gtest/gtest.h>

#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/AndarBahar.h"
#include "client/Scenes/AndarBaharScene.h"
#include "platform/core/Scene.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeWebSocketFactory.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

// Plays whole rounds of the Andar Bahar scene, with the test acting as the server behind a fake
// web socket. SetUp sets the player's state, puts the fake sockets into the network system and
// loads the scene, which opens its socket. Join then accepts the connection and sends the first
// frame with the time left. What the fake server does is followed by at least a frame of stepping
// before its effect is checked on the sent frames, the controls or gameData.
class AndarBaharSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::playerCredit = 500;
        gameData::gameKey = "k-1";
        // Has to come before the scene is loaded, because the scene asks for its socket while it
        // starts.
        platform::NetworkSystem::Of(h.GetEngine()).UseWebSockets(fakes.Factory());
        h.Register("Lobby", [](platform::Scene& s) { s.CreateObject("LobbyRoot"); });
        h.Register("AndarBahar", [](platform::Scene& s) {
            scenes::BuildAndarBaharScene(s, {"127.0.0.1", 4100});
        });
        // A fatal failure in SetUp keeps the test body from running, so the tests can use game and
        // fake without checking them.
        ASSERT_TRUE(h.Load("AndarBahar"));
        h.Step();
        game = h.FindComponent<AndarBahar>("AndarBahar");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(fakes.Count(), 1u);
        fake = &fakes[0];
    }

    void Join(int remaining) {
        fake->ServerOpens();
        h.Step();
        // The server's clock is set at 100 and the draw at 100 plus the seconds wanted, so only
        // the difference matters.
        fake->ServerSends(R"({"messsage":"initial_start","currentServerTimeStamp":100,"nextDrawTimeStamp":)" +
                          std::to_string(100 + remaining) + "}");
        h.Step();
    }

    platform::FakeWebSocketFactory fakes;  // outlives the harness that holds its sockets
    platform::testing::TestHarness h;
    platform::FakeWebSocket* fake = nullptr;
    AndarBahar* game = nullptr;
};

TEST_F(AndarBaharSceneTest, JoinsBetsAtTheClosingSecondAndSendsOnce) {
    EXPECT_EQ(fake->Url(), "ws://127.0.0.1:4100");
    EXPECT_TRUE(game->AndarBaharLoadingBg->ActiveSelf());
    Join(12);
    EXPECT_FALSE(game->AndarBaharLoadingBg->ActiveSelf());
    ASSERT_EQ(fake->Sent().size(), 1u);
    EXPECT_NE(fake->Sent()[0].find("\"game_key\":\"k-1\""), std::string::npos);
    ASSERT_TRUE(platform::testing::ClickButton(h, "Canvas/Table/Pos_ANDAR"));
    h.Step();
    EXPECT_EQ(game->BetPosButtons[22]->BetVal, 5);
    // The stake of 5 leaves the shown balance at once, from 500 to 495, before anything is sent.
    EXPECT_EQ(game->balanceTxt->GetText(), "495.00");
    // About 4.5 of the 12 seconds are left, so the closing second has passed and the bet has gone
    // out without a further click.
    h.RunFor(7.5);
    ASSERT_EQ(fake->Sent().size(), 2u);
    // One stake for each of the 24 positions, with the 5 at index 22 for Andar.
    EXPECT_NE(fake->Sent()[1].find(R"("bet_values":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5,0])"),
              std::string::npos);
    // Once the bet is sent the player can neither leave nor change it.
    EXPECT_FALSE(game->CloseButton->IsInteractable());
    EXPECT_FALSE(game->BetPosButtons[22]->IsEnabled());
    h.RunFor(3);
    EXPECT_EQ(fake->Sent().size(), 2u);
}

TEST_F(AndarBaharSceneTest, LeavingWhileConnectingCancelsTheConnectAndRunsOnce) {
    // The server has not opened the connection yet, so this leaves in the middle of connecting.
    game->exitButton_clicked();
    EXPECT_EQ(fake->CloseRequested(), 1000);  // the socket goes with the scene once the close is through
    // The second click comes before the scene has changed and must not disturb the leaving already
    // under way.
    game->exitButton_clicked();
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Lobby"; }, 3));
}

TEST_F(AndarBaharSceneTest, LeavingWhenThePeerNeverAnswersTheCloseIsBounded) {
    fakes.peerAnswersClose = false;
    ASSERT_TRUE(h.Load("AndarBahar"));  // a fresh scene whose socket's peer stays silent
    h.Step();
    game = h.FindComponent<AndarBahar>("AndarBahar");
    // The scene from SetUp took the first socket, so the new one is the last in the list; game and
    // fake must both be pointed at the new scene.
    fake = &fakes[fakes.Count() - 1];
    Join(12);
    const double left = h.GetEngine().Clock().RealtimeSinceStartup();
    game->exitButton_clicked();
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Lobby"; }, 5));
    EXPECT_EQ(fake->CloseRequested(), 1000);
    // With no answer to the close, only a time limit can let the scene change; from click to lobby
    // it may take 2.2 s.
    EXPECT_LE(h.GetEngine().Clock().RealtimeSinceStartup() - left, 2.2);
    ASSERT_TRUE(h.RunUntil([&] { return fakes.Released(fakes.Count() - 1); }, 3))
        << "the network phase drops the socket the scene left behind";
}

TEST_F(AndarBaharSceneTest, FramesAfterTheSceneIsGoneReachNothing) {
    Join(12);
    ASSERT_TRUE(platform::testing::ClickButton(h, "Canvas/Table/Pos_ANDAR"));
    h.Step();
    // Taken after the bet, so the stake is already off; the win of 10 sent later must not be added
    // to it.
    const double credit = gameData::playerCredit;
    ASSERT_TRUE(h.Load("Lobby"));
    fake->ServerSends(R"({"messsage":"bet_placed"})");
    fake->ServerSends(
        R"({"messsage":"win_generated","numb":3,"win_amount":10,"total_bet":5,"bonus":1,"distributing_cards":[16]})");
    fake->ServerSends(R"({"messsage":"start_timer","currentServerTimeStamp":200,"nextDrawTimeStamp":212})");
    h.RunFor(3);
    EXPECT_EQ(gameData::playerCredit, credit);
    // Leaving by a plain scene load, without the exit button, also closes the socket normally and
    // lets go of it.
    EXPECT_EQ(fake->CloseRequested(), 1000);
    EXPECT_TRUE(fakes.Released(0));
}

TEST_F(AndarBaharSceneTest, ANetworkErrorShowsThePanelWithTheWayOut) {
    Join(12);
    ASSERT_TRUE(platform::testing::ClickButton(h, "Canvas/Table/Pos_BAHAR"));
    // Runs past the closing second so that the close button is locked; the error then has to
    // unlock it, or the player would be stuck.
    h.RunFor(7.5);
    EXPECT_FALSE(game->CloseButton->IsInteractable());
    fake->ServerFails("connection reset");
    h.Step();
    EXPECT_TRUE(game->networkErrorMsg->ActiveSelf());
    EXPECT_TRUE(game->CloseButton->IsInteractable());
    ASSERT_TRUE(platform::testing::ClickButton(h, "Canvas/NetworkError/Box/LobbyButton"));
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Lobby"; }, 3));
}

}  // namespace
