// Andar Bahar against the local game server over a real WebSocket, entered from the lobby, on one stepped
// clock: a round joined mid-way, bet by touches, dealt to the server's cards, won, shown and refreshed to
// the server's balance; ten rounds of random stakes without drift; a socket dropped after the bet ends on
// the panel with its way out, and the balance on coming back is the server's. Writes the screenshots of
// the table, the deal and the win (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <random>

#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/ABReturns.h"
#include "SocketGame/AndarBahar/AndarBahar.h"
#include "SocketGameSession.h"
#include "devserver/AndarBaharTable.h"
#include "devserver/SocketGameServer.h"
#include "platform/core/NumberFormat.h"

namespace {

// Steps per simulated second, given to the base session as well, so its waits and those written
// here advance the clock alike.
constexpr double kFps = 20;

class AndarBaharE2ETest : public e2e::SocketGameSession {
protected:
    // Static because the constructor passes the result to the base class, at a point where no
    // member of this object may be used yet.
    static devserver::ServerSettings Settings() {
        devserver::ServerSettings settings;
        settings.socketRoundSeconds = 30;
        // A round lasts 30 seconds, and the waits below are sized to it: 40 seconds, for instance,
        // outlasts a full round. The fixed seed makes the server's draws repeatable.
        settings.seed = 7;
        return settings;
    }
    AndarBaharE2ETest() : SocketGameSession(Settings(), kFps) {}

    void SetUp() override {
        // Handed over as a function, so the server is looked up when it is asked for. It is set
        // before the login, since the session's helpers rely on it from then on.
        UseServer([this] { return h.Server().AndarBahar(); });
        game = LogInAndEnter<AndarBahar>("Btn_andarBahar", "AndarBahar", "AndarBahar");
        ASSERT_NE(game, nullptr);
    }

    // Back in from the lobby.
    void Enter() {
        // Entering builds the scene again, so game has to be set again too. A pointer kept from
        // before the trip to the lobby must not be used.
        game = EnterFromLobby<AndarBahar>("Btn_andarBahar", "AndarBahar", "AndarBahar");
        ASSERT_NE(game, nullptr);
    }

    // Hides the base method of the same name and fills in its argument, so the tests call it with
    // none.
    bool WaitForBetting() { return SocketGameSession::WaitForBetting(8); }

    void Stake(const std::string& position, int chip) {
        // Chip names have no space here ("Canvas/Chip10"), and positions carry the prefix "Pos_".
        // The chip has to be selected before the position is touched.
        Click("Canvas/Chip" + std::to_string(chip));
        Click("Canvas/Table/Pos_" + position);
    }

    AndarBahar* game = nullptr;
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
    // 10 + 10 + 50 + 5 = 75, shown with two decimals at this table.
    EXPECT_EQ(game->totalBetTxt->GetText(), "75.00");
    h.RunFor(0.5, kFps);
    EXPECT_TRUE(Save("andar-bahar-table.png"));

    // No button sends the bet: the stakes go out as the round proceeds, and previousBetAmount
    // reaching 75 shows that they did. The server's balance must be down by the same 75 before a
    // card is dealt.
    ASSERT_TRUE(h.RunUntil([] { return gameData::previousBetAmount == 75; }, 30, kFps));
    EXPECT_EQ(ServerBalance(), before - 75);
    ASSERT_TRUE(h.RunUntil([&] { return game->cardShowManager->Running(); }, 30, kFps));
    // Read once the deal is running, when the server has drawn. It is an optional, empty until a
    // first draw, hence the check before it is used.
    const auto drawn = h.Server().AndarBahar()->TableOf<devserver::AndarBaharTable>().LastDrawn();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(gameData::winNumber, drawn->houseCard);
    EXPECT_EQ(game->Cycle().DealtCards(), drawn->dealt);
    h.RunFor(3.2, kFps);
    EXPECT_TRUE(Save("andar-bahar-deal.png"));

    ASSERT_TRUE(h.RunUntil([&] { return game->WinPopupClass->popup->GetObject().ActiveSelf(); }, 60, kFps));
    // The expected win is worked out from stakes written by hand, not from the game's own record.
    // Index 12 is K, 20 is RED, and 22 and 23 are the two sides, which hold 10 each. The other
    // positions stay at zero.
    std::array<int, 24> stakes{};
    stakes[22] = stakes[23] = 10;
    stakes[12] = 50;
    stakes[20] = 5;
    // The house card and the winning side together select one outcome, and WinValues holds the
    // amount for each. A side of 1 means Bahar, and any other value is read as Andar.
    const double won = ABReturns::WinValues(stakes)[static_cast<size_t>(
        ABReturns::Outcome(drawn->houseCard, drawn->side == 1 ? "Bahar" : "Andar"))];
    EXPECT_DOUBLE_EQ(gameData::winAmount, won);
    const platform::Ref<ABCard>& sideCard =
        drawn->side == 1 ? game->cardShowManager->BaharCard : game->cardShowManager->AndarCard;
    // Dealing stops with the card that matches the house card, so the last card dealt must be the
    // one lying on the winning side. The long message prints both sides, to show at once which of
    // them went wrong.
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
    // One entry only: the round that was running on arrival was not bet on and must leave no trace
    // in the summary.
    EXPECT_EQ(gameData::gameSummaryBet, std::vector<int>{75});
}

TEST_F(AndarBaharE2ETest, TenRoundsOfRandomStakesKeepTheServersBalance) {
    std::mt19937 random(3);
    // A mix of sides, single ranks, rank ranges, suits and colours. The two escapes are the heart
    // and club signs, which are part of the positions' object names.
    const std::vector<std::string> positions{"ANDAR", "BAHAR",  "A",      "7",   "Q",    "A-6",
                                             "8-K",   "\u2665", "\u2663", "RED", "BLACK"};
    const std::vector<int> chips{5, 10, 50, 100};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WaitForBetting());
        ASSERT_EQ(gameData::playerCredit, ServerBalance());
        const double before = ServerBalance();
        // Gives 1 to 4 stakes, never none, so the total below is above zero.
        const int count = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < count; ++k)
            Stake(positions[random() % positions.size()], chips[random() % chips.size()]);
        // Read before the round is played out, because it has to be the amount staked in this
        // round.
        const int total = gameData::totalBet;
        ASSERT_GT(total, 0);
        ASSERT_TRUE(WaitForRefresh());
        // Holds for lost rounds too, as long as winAmount is then 0. With 60 staked and nothing
        // won, the balance must be exactly 60 lower.
        EXPECT_DOUBLE_EQ(ServerBalance(), before - total + gameData::winAmount);
    }
}

TEST_F(AndarBaharE2ETest, ASocketDroppedAfterTheBetEndsOnThePanelWithAWayOut) {
    ASSERT_TRUE(WaitForBetting());
    // The fault is set before the stake, so that it is in place when the bet arrives.
    h.Server().AndarBahar()->Table().SetFaults({.dropAfterBet = true});
    Stake("ANDAR", 50);
    ASSERT_TRUE(h.RunUntil([&] { return game->networkErrorMsg->ActiveSelf(); }, 40, kFps));
    EXPECT_TRUE(game->CloseButton->IsInteractable());
    // Cleared before going back in, because the server lives on after the dropped socket and would
    // otherwise still have the fault set for the new connection.
    h.Server().AndarBahar()->Table().SetFaults({});
    Click("Canvas/NetworkError/Box/LobbyButton");
    ASSERT_NE(LobbyReady(), nullptr);
    Enter();
    // Whether the 50 was kept or returned is the server's decision, so the test only asks that the
    // game shows the same balance.
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
    EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));
}

}  // namespace
