// The two chase-light games against the local game server on one stepped clock, entered from the lobby's
// buttons: ten rounds each with stakes placed by touches, the light stopping on the server's number, a
// win shown and taken, and the balance on screen equal to the server's after every round. Writes each
// game's screen mid-chase and with a win shown (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Shell/gameData.h"
#include "TakeGame/ChaseLight/ChaseLightGame.h"
#include "TakeGameSession.h"
#include "platform/core/NumberFormat.h"

namespace {

// Plays both games through real button clicks and holds the client's state against the server's at
// each stage of a round. The parameter names the lobby button, the scene it must lead to and the
// prefix of the image files. SetUp enters the game and keeps its win animation; the test then
// loops through betting, acceptance, the chase, the stop and, after a win, the take. The order
// matters: a win has to be taken and cleared before the balances are compared and the next betting
// phase is awaited.
struct Game {
    const char* button;
    const char* scene;
    const char* shot;
};

class ChaseLightRoundsTest : public e2e::TakeGameSession, public ::testing::WithParamInterface<Game> {
protected:
    void SetUp() override {
        game = EnterFromLobby<ChaseLightGame>(GetParam().button, GetParam().scene);
        // A fatal failure in SetUp makes gtest skip the test body, so the pointers below are not
        // used when the game was not entered.
        ASSERT_NE(game, nullptr);
        chase = game->winAnimationController.Get();
    }

    ChaseLightGame* game = nullptr;
    ChaseWinAnimation* chase = nullptr;
};

TEST_P(ChaseLightRoundsTest, TenRoundsStopOnTheServersNumberAndKeepItsBalance) {
    // The fixed seed repeats the same chips and positions on each run with the same standard
    // library; the numbers drawn still come from the server.
    std::mt19937 random(20);
    const size_t positions = game->BetPosButtons.size();
    int wins = 0, losses = 0;
    bool shotChase = false, shotWin = false;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(WaitForBetting()) << static_cast<int>(game->Cycle().Phase()) << " "
                                      << game->msgTxt->GetText() << " " << h.ActiveScene();
        ASSERT_EQ(gameData::playerCredit, ServerBalance());
        const double before = ServerBalance();
        // A chip on most positions (every one in the first round, so it wins), through the screen.
        const size_t chip = std::uniform_int_distribution<size_t>(0, 2)(random);
        Click(game->Coins[chip]->GetObject());
        const int value = game->Coins[chip]->coinValue;
        std::vector<int> stakes(positions, 0);
        for (size_t p = 0; p < positions; ++p) {
            // After the first round each position is left out with a chance of one in three. An
            // entirely empty table is therefore possible, and the code below allows for a total of
            // 0.
            if (round > 0 && std::uniform_int_distribution<int>(0, 2)(random) == 0) continue;
            Click(game->BetPosButtons[p]->GetObject());
            stakes[p] = value;
        }
        int total = 0;
        for (int s : stakes) total += s;
        // With no chip down the total is an empty text, not "0".
        ASSERT_EQ(game->totalBetTxt->GetText(), total > 0 ? std::to_string(total) : "");
        if (total > 0) {
            Click(game->BetButton->GetObject());
            ASSERT_TRUE(h.RunUntil([] { return gameData::betAccepted; }, 5, kFps));
            EXPECT_EQ(ServerBalance(), before - total);
        }

        ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Spinning(); }, 70, kFps));
        // Copied while the light is still running, so the check after the stop compares against
        // the number known during the chase.
        const int number = gameData::winNumber;
        if (!shotChase) {
            h.RunFor(2.5, kFps);
            EXPECT_TRUE(Save(std::string(GetParam().shot) + "-chase.png"));
            shotChase = true;
        }
        ASSERT_TRUE(h.RunUntil([&] { return !game->Cycle().Spinning(); }, 10, kFps));
        EXPECT_EQ(chase->Run()->Winner(), number);
        EXPECT_EQ(chase->Run()->Steps(), positions == 10 ? 22 : 25);
        // The drawn number is also the index of its position. Its glow is required only if a chip
        // lay there; otherwise the second operand lets the check pass.
        EXPECT_TRUE(game->BetPosButtons[static_cast<size_t>(number)]->glow[0]->ActiveSelf() ||
                    stakes[static_cast<size_t>(number)] == 0);

        // Only the stake on the drawn number pays, and a bonus below 1 counts as 1. A chip of 5 on
        // a table of ten gives 5 * 9 * 1 = 45 without a bonus and 90 with a bonus of 2.
        const int expected = stakes[static_cast<size_t>(number)] * (static_cast<int>(positions) - 1) *
                             std::max(1, gameData::bonus);
        EXPECT_EQ(gameData::winAmount, expected);
        if (expected > 0) {
            ++wins;
            EXPECT_EQ(game->msgTxt->GetText(), "CONGRATULATIONS!!! YOU WIN.");
            EXPECT_EQ(game->totalWinTxt->GetText(), std::to_string(expected));
            if (!shotWin) {
                h.RunFor(0.5, kFps);
                EXPECT_TRUE(Save(std::string(GetParam().shot) + "-win.png"));
                shotWin = true;
            }
            Click(game->TakeButton->GetObject());
            // The take is complete only when the win and the accepted bet are both cleared;
            // looking at the balance sooner could catch it half done.
            ASSERT_TRUE(
                h.RunUntil([] { return gameData::winAmount == 0 && !gameData::betAccepted; }, 10, kFps));
            h.RunFor(1, kFps);
            // Starting from 100 with 50 staked and 45 won, the server must now hold 95.
            EXPECT_EQ(ServerBalance(), before - total + expected);
        } else {
            ++losses;
        }
        EXPECT_EQ(gameData::playerCredit, ServerBalance());
        EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Shortest(ServerBalance()));
    }
    // The first round stakes every position, so one win is certain whatever the server draws.
    EXPECT_GT(wins, 0);
    ASSERT_TRUE(WaitForBetting());
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
}

// The scene name becomes the test's suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Games, ChaseLightRoundsTest,
                         ::testing::Values(Game{"Btn_diziraviro", "DizirAviro", "dizir-aviro"},
                                           Game{"Btn_zereduza", "Zereduza", "zereduza"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
