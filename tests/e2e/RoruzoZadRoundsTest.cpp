// Roruzo Zad against the local game server on one stepped clock, entered from the lobby's button: ten
// rounds with stakes on all three boards placed by touches (each board enlarged by its first touch, a
// group button and a Triple tab among them), the three wheels stopping on the server's digits, a win
// shown and taken, and the balance on screen equal to the server's after every round. Writes the
// enlarged Double board with chips, the Triple board on a tab and the wheels zoomed mid-spin
// (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "DigitWheel/DigitWheelAngles.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/RoruzoZad/TplFun.h"
#include "TakeGameSession.h"
#include "platform/core/NumberFormat.h"

namespace {

class RoruzoZadRoundsTest : public e2e::TakeGameSession {
protected:
    static constexpr double kFps = 10;  // a tenth of a second a frame: ten long rounds stay quick

    void SetUp() override {
        game = EnterFromLobby<TplFun>("Btn_roruzoZad", "RoruzoZad");
        ASSERT_NE(game, nullptr);
    }

    // Betting open with time for the touches of a round (the boards go back at the 10 s mark).
    bool WaitForStakes() {
        return h.RunUntil(
            [&] {
                return game->Cycle().Phase() == TakePhase::Open &&
                       TimeManager::Instance()->CurrentSecond() > 20;
            },
            200, kFps);
    }
    // The first touch on a small board enlarges it; the board's tween runs out before the next touch.
    void Enlarge(platform::Object& target, const bool& enlarged) {
        if (enlarged) return;
        Click(target);
        ASSERT_TRUE(enlarged);
        h.RunFor(0.5, kFps);
    }
    static bool RestsOn(const TplFunWheelController& wheel, int digit) {
        const float at = DigitWheelAngles::ReadBack(wheel.wheel->Rotation());
        const float want = DigitWheelAngles::ReadBack(36.0f * static_cast<float>(digit));
        return std::abs(DigitWheelAngles::ReadBack(at - want)) < 0.01f;
    }

    TplFun* game = nullptr;
};

TEST_F(RoruzoZadRoundsTest, TenRoundsOnThreeBoardsStopOnTheServersDigitsAndKeepItsBalance) {
    std::mt19937 random(22);
    TplFunBetLayoutChanger& layout = *game->betLayoutChanger;
    int wins = 0;
    bool shots = false;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(WaitForStakes()) << static_cast<int>(game->Cycle().Phase()) << " "
                                     << game->msgTxt->GetText() << " " << h.ActiveScene();
        ASSERT_EQ(gameData::playerCredit, ServerBalance());
        const double before = ServerBalance();
        Click(game->Coins[static_cast<size_t>(round % 2)]->GetObject());  // 5 or 10
        const int chip = game->Coins[static_cast<size_t>(round % 2)]->coinValue;
        std::vector<int> single(10, 0), dbl(100, 0), triple(1000, 0);

        // Single: every digit in the first round, so it wins; one digit after.
        Enlarge(game->singleBets->BetPosButtons[0]->GetObject(), layout.SingleExpanded);
        for (int d = 0; d < 10; ++d) {
            if (round > 0 && d != static_cast<int>(random() % 10)) continue;
            Click(game->singleBets->BetPosButtons[static_cast<size_t>(d)]->GetObject());
            single[static_cast<size_t>(d)] += chip;
        }
        // Double: a row button, one chip on each of its ten numbers.
        const int row = static_cast<int>(random() % 10);
        RowColAll& rowButton = *game->doubleBets->AllRowColButtons[static_cast<size_t>(row)];
        Enlarge(rowButton.GetObject(), layout.DoubleExpanded);
        Click(rowButton.GetObject());
        for (int c = 0; c < 10; ++c) dbl[static_cast<size_t>(10 * row + c)] += chip;
        // Triple: a tab, then a number on its page.
        const int number = static_cast<int>(random() % 1000);
        platform::Object& tab =
            game->tabSelectionManagerClass->Tabs[static_cast<size_t>(number / 100)]->GetObject();
        Enlarge(tab, layout.TripleExpanded);
        Click(tab);
        ASSERT_EQ(game->tabSelectionManagerClass->CurrentPage(), number / 100);
        Click(game->tripleBets->BetPosButtons[static_cast<size_t>(number)]->GetObject());
        triple[static_cast<size_t>(number)] += chip;
        if (!shots) {
            EXPECT_TRUE(Save("roruzo-zad-triple-tab.png"));
            layout.RestoreTripleLayout();
            layout.RestoreSingleLayout();
            layout.RestoreDoubleLayout();
            h.RunFor(0.5, kFps);
            layout.ZoomDoubleLayout();
            h.RunFor(0.5, kFps);
            EXPECT_TRUE(Save("roruzo-zad-double-enlarged.png"));
        }

        int total = 0;
        for (const auto* board : {&single, &dbl, &triple})
            for (int s : *board) total += s;
        ASSERT_EQ(game->totalBetTxt->GetText(), std::to_string(total));
        Click(game->BetButton->GetObject());
        ASSERT_TRUE(h.RunUntil([] { return gameData::betAccepted; }, 5, kFps));
        EXPECT_EQ(ServerBalance(), before - total);

        ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Spinning(); }, 80, kFps));
        const int n = gameData::winNumber;
        if (!shots) {
            h.RunFor(3, kFps);
            EXPECT_TRUE(Save("roruzo-zad-wheels-zoomed.png"));
            shots = true;
        }
        ASSERT_TRUE(h.RunUntil([&] { return !game->Cycle().Spinning(); }, 10, kFps));
        EXPECT_TRUE(RestsOn(*game->wheel1, n / 100));
        EXPECT_TRUE(RestsOn(*game->wheel2, n / 10 % 10));
        EXPECT_TRUE(RestsOn(*game->wheel3, n % 10));
        EXPECT_EQ(game->needleFullWinNoTxt->GetText(), platform::NumberFormat::Format(n, "D3"));

        const int expected = (single[static_cast<size_t>(n % 10)] * 9 +
                              dbl[static_cast<size_t>(n % 100)] * 90 + triple[static_cast<size_t>(n)] * 900) *
                             std::max(1, gameData::bonus);
        EXPECT_EQ(gameData::winAmount, expected);
        if (expected > 0) {
            ++wins;
            EXPECT_EQ(game->msgTxt->GetText(), "Congratulation!!! You Win.");
            EXPECT_EQ(game->totalWinTxt->GetText(), std::to_string(expected));
            Click(game->TakeButton->GetObject());
            ASSERT_TRUE(
                h.RunUntil([] { return gameData::winAmount == 0 && !gameData::betAccepted; }, 10, kFps));
            h.RunFor(1, kFps);
            EXPECT_EQ(ServerBalance(), before - total + expected);
        }
        EXPECT_EQ(gameData::playerCredit, ServerBalance());
        EXPECT_DOUBLE_EQ(std::stod(game->balanceTxt->GetText()), ServerBalance());
    }
    EXPECT_GT(wins, 0);
    ASSERT_TRUE(WaitForStakes());
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
}

}  // namespace
