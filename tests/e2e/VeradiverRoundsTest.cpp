// The ten-number wheel games against the local game server on one stepped clock, entered from the
// lobby's buttons: ten rounds each with random stakes placed by touches, the bets sent by the 10 s mark,
// the wheel stopping on the server's number, a win shown and taken, and the balance on screen equal to
// the server's after every round. Writes each game's table with chips down and its wheel mid-spin
// (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "Shell/gameData.h"
#include "TakeGame/veradiver/TenNumberWheelSpinner.h"
#include "TakeGame/veradiverGreen/veradiverGreen.h"
#include "TakeGameSession.h"
#include "platform/core/NumberFormat.h"

namespace {

// What the test needs to know of a game's screen beyond the skeleton's references.
struct Game {
    const char* button;
    const char* scene;
    const char* shot;
    // The chip objects with their values, in scene order.
    std::function<std::vector<std::pair<platform::Object*, int>>(TakeGameController&)> chips;
    // The texts of the total bet and of a win for an amount.
    std::function<std::string(int)> totalBetText;
    std::function<std::string(double)> winText;
};

std::vector<std::pair<platform::Object*, int>> SkeletonChips(TakeGameController& game) {
    std::vector<std::pair<platform::Object*, int>> chips;
    for (auto& coin : game.Coins) chips.emplace_back(&coin->GetObject(), coin->coinValue);
    return chips;
}

const Game kYellow{"Btn_veradiverYellow",
                   "YellowVeradiver",
                   "yellow-veradiver",
                   SkeletonChips,
                   [](int total) { return std::to_string(total); },
                   [](double win) { return platform::NumberFormat::Shortest(win); }};

std::string TwoDecimals(double value) {
    return platform::NumberFormat::Format(value, "0.00");
}

const Game kGreen{"Btn_veradiverGreen",
                  "GreenVeradiver",
                  "green-veradiver",
                  [](TakeGameController& game) {
                      std::vector<std::pair<platform::Object*, int>> chips;
                      for (auto& chip : dynamic_cast<veradiverGreen&>(game).Chips)
                          chips.emplace_back(&chip->GetObject(), chip->chipVal);
                      return chips;
                  },
                  [](int total) { return total > 0 ? TwoDecimals(total) : ""; },
                  TwoDecimals};

class VeradiverRoundsTest : public e2e::TakeGameSession, public ::testing::WithParamInterface<Game> {
protected:
    void SetUp() override {
        game = EnterFromLobby<TakeGameController>(GetParam().button, GetParam().scene);
        ASSERT_NE(game, nullptr);
        wheel = dynamic_cast<TenNumberWheelSpinner*>(game->wheelSpinner.Get());
        ASSERT_NE(wheel, nullptr);
    }
    float WheelAngle() const {
        const float z = platform::RectOf(wheel->GetObject()).Rotation();
        return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    }

    TakeGameController* game = nullptr;
    TenNumberWheelSpinner* wheel = nullptr;
};

TEST_P(VeradiverRoundsTest, TenRoundsStopOnTheServersNumberAndKeepItsBalance) {
    const Game& g = GetParam();
    std::mt19937 random(19);
    const auto chips = g.chips(*game);
    int wins = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(WaitForBetting()) << game->msgTxt->GetText() << " " << h.ActiveScene();
        ASSERT_EQ(gameData::playerCredit, ServerBalance());
        const double before = ServerBalance();
        // A random chip on random positions (every one in the first round, so it wins), by touches; the
        // bets go by themselves at the 10 s mark.
        const size_t chip = std::uniform_int_distribution<size_t>(0, 2)(random);
        Click(*chips[chip].first);
        const int value = chips[chip].second;
        std::vector<int> stakes(10, 0);
        for (size_t p = 0; p < 10; ++p) {
            if (round > 0 && std::uniform_int_distribution<int>(0, 2)(random) == 0) continue;
            Click(game->BetPosButtons[p]->GetObject());
            stakes[p] = value;
        }
        int total = 0;
        for (int s : stakes) total += s;
        ASSERT_EQ(game->totalBetTxt->GetText(), g.totalBetText(total));
        if (round == 0) {
            EXPECT_TRUE(Save(std::string(g.shot) + "-table.png"));
        }

        ASSERT_TRUE(h.RunUntil([&] { return wheel->isSpinning; }, 70, kFps));
        if (total > 0) {
            EXPECT_EQ(ServerBalance(), before - total) << "sent at the 10 s mark";
        }
        const int number = gameData::winNumber;
        if (round == 0) {
            h.RunFor(2, kFps);
            EXPECT_TRUE(Save(std::string(g.shot) + "-spin.png"));
        }
        ASSERT_TRUE(h.RunUntil([&] { return !wheel->isSpinning; }, 10, kFps));
        EXPECT_NEAR(WheelAngle(), 36.0f * static_cast<float>(number), 0.01);

        const int expected = stakes[static_cast<size_t>(number)] * 9 * std::max(1, gameData::bonus);
        EXPECT_EQ(gameData::winAmount, expected);
        if (expected > 0) {
            ++wins;
            EXPECT_EQ(game->msgTxt->GetText(), "Congratulation!!! You Win.");
            EXPECT_EQ(game->totalWinTxt->GetText(), g.winText(expected));
            Click(game->TakeButton->GetObject());
            ASSERT_TRUE(
                h.RunUntil([] { return gameData::winAmount == 0 && !gameData::betAccepted; }, 10, kFps));
            h.RunFor(1, kFps);
            EXPECT_EQ(ServerBalance(), before - total + expected);
        }
        EXPECT_EQ(gameData::playerCredit, ServerBalance());
        EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));
    }
    EXPECT_GT(wins, 0);
    ASSERT_TRUE(WaitForBetting());
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
}

INSTANTIATE_TEST_SUITE_P(Games, VeradiverRoundsTest, ::testing::Values(kYellow, kGreen),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
