// Andar Bahar against the local game server over a real WebSocket, entered from the lobby, on one stepped
// clock: a round joined mid-way, bet by touches, dealt to the server's cards, won, shown and refreshed to
// the server's balance; ten rounds of random stakes without drift; a socket dropped after the bet ends on
// the panel with its way out, and the balance on coming back is the server's. Writes the screenshots of
// the table, the deal and the win (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "CountedSocket.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "ShellScenes.h"
#include "SocketGame/AndarBahar/ABReturns.h"
#include "SocketGame/AndarBahar/AndarBahar.h"
#include "devserver/AndarBaharTable.h"
#include "devserver/SocketGameServer.h"
#include "platform/core/NumberFormat.h"
#include "platform/net/NetworkSystem.h"
#include "platform/net/WebSocketClient.h"
#include "platform/render/Renderer.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/ScrollRect.h"

namespace {

constexpr double kFps = 20;

using e2e::CountedSocket;

class AndarBaharE2ETest : public e2e::ShellSession {
protected:
    static devserver::ServerSettings Settings() {
        devserver::ServerSettings settings;
        settings.socketRoundSeconds = 30;
        settings.seed = 7;
        return settings;
    }
    AndarBaharE2ETest() : ShellSession(Settings()) {}

    void SetUp() override {
        platform::NetworkSystem::Of(h.GetEngine()).UseWebSockets([this] {
            devserver::SocketGameServer* server = h.Server().AndarBahar();
            return std::make_unique<CountedSocket>(server ? &server->Endpoint() : nullptr);
        });
        h.alsoSettled = [this] {
            devserver::SocketGameServer* server = h.Server().AndarBahar();
            return !CountedSocket::current || !server || CountedSocket::current->Settled(server->Endpoint());
        };
        ASSERT_TRUE(StartAtLogin());
        LogIn("demo", "demo123");
        ASSERT_NE(LobbyReady(), nullptr);
        Enter();
    }

    void Enter() {
        // The game's button lies further along the lobby's row: scrolled into reach as a player would.
        platform::Object* button = h.Find("Canvas/LobbyContent/Row/Btn_andarBahar");
        ASSERT_NE(button, nullptr);
        auto* scroll = h.Find("Canvas/LobbyContent")->GetComponent<platform::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        for (float x = 0; x <= 1.0f && !platform::testing::ReachableAt(h.GetEngine(), *button); x += 0.05f) {
            scroll->SetNormalizedPosition({x, 0});
            h.Frame(1 / kFps);
        }
        ASSERT_TRUE(EnterGame("Btn_andarBahar", "AndarBahar"));
        game = h.FindComponent<AndarBahar>("AndarBahar");
        ASSERT_NE(game, nullptr);
    }

    // Betting open with time left to place.
    bool WaitForBetting() {
        return h.RunUntil(
            [&] {
                return game->Cycle().Phase() == SocketPhase::Open &&
                       TimeManager::Instance()->CurrentSecond() > 8;
            },
            120, kFps);
    }

    void Click(const std::string& path) {
        platform::Object* target = h.Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), target)) << path;
        h.Frame(1 / kFps);
    }
    void Stake(const std::string& position, int chip) {
        Click("Canvas/Chip" + std::to_string(chip));
        Click("Canvas/Table/Pos_" + position);
    }

    // The round's settle: the refresh answered after the show.
    bool WaitForRefresh() {
        return h.RunUntil(
                   [&] {
                       return game->Cycle().Phase() == SocketPhase::Settled && h.Server().Idle() &&
                              !gameData::betSend;
                   },
                   120, kFps) &&
               h.RunUntil([&] { return gameData::playerCredit == ServerBalance(); }, 5, kFps);
    }

    double ServerBalance() { return h.Server().Players().Balance("demo").value_or(-1); }

    bool Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return renderer->SaveScreenshot("screenshots/" + name);
    }

    AndarBahar* game = nullptr;
    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(AndarBaharE2ETest, ARoundJoinedMidWayIsBetDealtWonAndRefreshed) {
    renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
    ASSERT_TRUE(renderer);
    // Joined mid-round: the next full round is the one bet on.
    h.RunFor(17, kFps);
    ASSERT_TRUE(WaitForBetting());
    const double before = ServerBalance();
    ASSERT_EQ(gameData::playerCredit, before);
    Stake("ANDAR", 10);
    Stake("BAHAR", 10);
    Stake("K", 50);
    Stake("RED", 5);
    EXPECT_EQ(game->totalBetTxt->GetText(), "75.00");
    h.RunFor(0.5, kFps);
    EXPECT_TRUE(Save("andar-bahar-table.png"));

    ASSERT_TRUE(h.RunUntil([] { return gameData::previousBetAmount == 75; }, 30, kFps));
    EXPECT_EQ(ServerBalance(), before - 75);
    ASSERT_TRUE(h.RunUntil([&] { return game->cardShowManager->Running(); }, 30, kFps));
    const auto drawn = h.Server().AndarBahar()->TableOf<devserver::AndarBaharTable>().LastDrawn();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(gameData::winNumber, drawn->houseCard);
    EXPECT_EQ(game->Cycle().DealtCards(), drawn->dealt);
    h.RunFor(3.2, kFps);
    EXPECT_TRUE(Save("andar-bahar-deal.png"));

    ASSERT_TRUE(h.RunUntil([&] { return game->WinPopupClass->popup->GetObject().ActiveSelf(); }, 60, kFps));
    std::array<int, 24> stakes{};
    stakes[22] = stakes[23] = 10;
    stakes[12] = 50;
    stakes[20] = 5;
    const double won = ABReturns::WinValues(stakes)[static_cast<size_t>(
        ABReturns::Outcome(drawn->houseCard, drawn->side == 1 ? "Bahar" : "Andar"))];
    EXPECT_DOUBLE_EQ(gameData::winAmount, won);
    const platform::Ref<ABCard>& sideCard =
        drawn->side == 1 ? game->cardShowManager->BaharCard : game->cardShowManager->AndarCard;
    EXPECT_EQ(sideCard->cardId, drawn->dealt.back())
        << "house " << drawn->houseCard << " side " << drawn->side << " dealt "
        << ::testing::PrintToString(drawn->dealt) << " andar " << game->cardShowManager->AndarCard->cardId
        << " bahar " << game->cardShowManager->BaharCard->cardId << " balance " << game->balanceTxt->GetText()
        << " credit " << gameData::playerCredit;
    EXPECT_TRUE(game->cardShowManager->HouseCard->GetObject().ActiveSelf());
    h.RunFor(0.6, kFps);
    EXPECT_TRUE(Save("andar-bahar-win.png"));
    ASSERT_TRUE(WaitForRefresh());
    EXPECT_DOUBLE_EQ(ServerBalance(), before - 75 + won);
    EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));
    EXPECT_EQ(gameData::gameSummaryBet, std::vector<int>{75});
}

TEST_F(AndarBaharE2ETest, TenRoundsOfRandomStakesKeepTheServersBalance) {
    std::mt19937 random(3);
    const std::vector<std::string> positions{"ANDAR", "BAHAR",  "A",      "7",   "Q",    "A-6",
                                             "8-K",   "\u2665", "\u2663", "RED", "BLACK"};
    const std::vector<int> chips{5, 10, 50, 100};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WaitForBetting());
        ASSERT_EQ(gameData::playerCredit, ServerBalance());
        const double before = ServerBalance();
        const int count = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < count; ++k)
            Stake(positions[random() % positions.size()], chips[random() % chips.size()]);
        const int total = gameData::totalBet;
        ASSERT_GT(total, 0);
        ASSERT_TRUE(WaitForRefresh());
        EXPECT_DOUBLE_EQ(ServerBalance(), before - total + gameData::winAmount);
    }
}

TEST_F(AndarBaharE2ETest, ASocketDroppedAfterTheBetEndsOnThePanelWithAWayOut) {
    ASSERT_TRUE(WaitForBetting());
    h.Server().AndarBahar()->Table().SetFaults({.dropAfterBet = true});
    Stake("ANDAR", 50);
    ASSERT_TRUE(h.RunUntil([&] { return game->networkErrorMsg->ActiveSelf(); }, 40, kFps));
    EXPECT_TRUE(game->CloseButton->IsInteractable());
    h.Server().AndarBahar()->Table().SetFaults({});
    Click("Canvas/NetworkError/Box/LobbyButton");
    ASSERT_NE(LobbyReady(), nullptr);
    Enter();
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
    EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));
}

}  // namespace
