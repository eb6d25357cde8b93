// The single-zero roulette against the local game server on one stepped clock: from the lobby's button
// into the game, a chip on every number, the bet, the draw, the ball in the drawn number's pocket, the
// win taken, and the balance on screen equal to the server's.
#include <gtest/gtest.h>

#include "Shell/gameData.h"
#include "ShellScenes.h"
#include "TakeGame/zeduruzedarEu/FunRltWheelNew.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEu.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Scene.h"
#include "platform/testing/UiTesting.h"

namespace {

class EuropeanRoundTest : public e2e::ShellSession {
protected:
    void SetUp() override { ASSERT_TRUE(StartAtLogin()); }

    bool Click(platform::Object* element) { return platform::testing::ClickButton(h.GetEngine(), element); }
};

TEST_F(EuropeanRoundTest, ARoundWithAWinTakenEndsOnTheServersBalance) {
    LogIn("demo", "demo123");
    ASSERT_NE(LobbyReady(), nullptr);
    ASSERT_TRUE(EnterGame("Btn_zeduruzedar1", "ZedUruzedarEuropean"));
    auto* game = h.FindComponent<zeduruzedarEu>("zeduruzedarEu");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Phase() == TakePhase::Open; }, 70));
    const double before = *h.Server().Players().Balance("demo");

    // One chip of 1 on each of the 37 numbers, placed through the screen: some number always wins.
    for (int n = 0; n <= 36; ++n) {
        const size_t spot = *game->Table().StraightOf(n);
        ASSERT_TRUE(Click(&game->BetPosButtons[spot]->GetObject())) << n;
    }
    EXPECT_EQ(game->totalBetTxt->GetText(), "37");
    ASSERT_TRUE(Click(&game->BetButton->GetObject()));
    ASSERT_TRUE(h.RunUntil([&] { return gameData::betAccepted; }, 5));
    EXPECT_EQ(game->msgTxt->GetText(), "Bet Accepted");
    EXPECT_DOUBLE_EQ(*h.Server().Players().Balance("demo"), before - 37);

    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Phase() == TakePhase::WinWaiting; }, 70));
    EXPECT_EQ(game->msgTxt->GetText(), "Congratulation!!! You Win.");
    auto* wheel = dynamic_cast<FunRltWheelNew*>(game->wheelSpinner.Get());
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->def.wheelOrder[static_cast<size_t>(wheel->Motion().CurrentPocketIndex())],
              gameData::winNumber);
    const double win = gameData::winAmount;
    EXPECT_EQ(win, 36.0 * gameData::bonus);
    EXPECT_TRUE(game->BetPosButtons[*game->Table().StraightOf(gameData::winNumber)]->winMarker->ActiveSelf());

    ASSERT_TRUE(Click(&game->TakeButton->GetObject()));
    ASSERT_TRUE(h.RunUntil([&] { return game->msgTxt->GetText() != "Congratulation!!! You Win."; }, 5));
    h.RunFor(1.0);
    const double server = *h.Server().Players().Balance("demo");
    EXPECT_DOUBLE_EQ(server, before - 37 + win);
    EXPECT_DOUBLE_EQ(gameData::playerCredit, server);
    EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(server, "0.00"));
    EXPECT_EQ(gameData::winAmount, 0);
}

}  // namespace
