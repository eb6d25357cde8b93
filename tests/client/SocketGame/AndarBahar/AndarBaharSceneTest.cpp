// The Andar Bahar scene on a fake socket: the address it connects to, the join frame, the bet at the
// closing second, leaving once (also while connecting), and the network error's way out.
#include <gtest/gtest.h>

#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/AndarBahar.h"
#include "client/Scenes/AndarBaharScene.h"
#include "platform/core/Scene.h"
#include "platform/testing/FakeWebSocket.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

class AndarBaharSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::playerCredit = 500;
        gameData::gameKey = "k-1";
        SocketGameController::socketFactory = [this] {
            auto socket = std::make_unique<platform::FakeWebSocket>();
            fake = socket.get();
            return socket;
        };
        h.Register("Lobby", [](platform::Scene& s) { s.CreateObject("LobbyRoot"); });
        h.Register("AndarBahar", [](platform::Scene& s) {
            scenes::BuildAndarBaharScene(s, {"127.0.0.1", 4100});
        });
        ASSERT_TRUE(h.Load("AndarBahar"));
        h.Step();
        game = h.FindComponent<AndarBahar>("AndarBahar");
        ASSERT_NE(game, nullptr);
        ASSERT_NE(fake, nullptr);
    }
    void TearDown() override { SocketGameController::socketFactory = {}; }

    void Join(int remaining) {
        fake->ServerOpens();
        h.Step();
        fake->ServerSends(R"({"messsage":"initial_start","currentServerTimeStamp":100,"nextDrawTimeStamp":)" +
                          std::to_string(100 + remaining) + "}");
        h.Step();
    }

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
    EXPECT_EQ(game->balanceTxt->GetText(), "495.00");
    h.RunFor(7.5);
    ASSERT_EQ(fake->Sent().size(), 2u);
    EXPECT_NE(fake->Sent()[1].find(R"("bet_values":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5,0])"),
              std::string::npos);
    EXPECT_FALSE(game->CloseButton->IsInteractable());
    EXPECT_FALSE(game->BetPosButtons[22]->IsEnabled());
    h.RunFor(3);
    EXPECT_EQ(fake->Sent().size(), 2u);
}

TEST_F(AndarBaharSceneTest, LeavingWhileConnectingCancelsTheConnectAndRunsOnce) {
    game->exitButton_clicked();
    EXPECT_EQ(fake->CloseRequested(), 1000);  // the socket goes with the scene once the close is through
    game->exitButton_clicked();
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Lobby"; }, 3));
}

TEST_F(AndarBaharSceneTest, ANetworkErrorShowsThePanelWithTheWayOut) {
    Join(12);
    ASSERT_TRUE(platform::testing::ClickButton(h, "Canvas/Table/Pos_BAHAR"));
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
