// Zadu-2-Vad Udo against the local game server on one stepped clock, entered from the lobby's button as a
// player does: an auto-spin series of ten with the balance the server's after every spin and the wheel
// on the server's number, and a series the credit cuts short. Writes the screenshots of the table with
// chips (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <filesystem>

#include "Shell/gameData.h"
#include "ShellScenes.h"
#include "SpinGame/Zadu2VadUdo/D2UZir.h"
#include "devserver/ServerPaths.h"
#include "platform/core/NumberFormat.h"
#include "platform/render/Renderer.h"
#include "platform/testing/UiTesting.h"

namespace {

constexpr double kFps = 30;
namespace paths = devserver::paths;

class Zadu2VadUdoTest : public e2e::ShellSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartAtLogin());
        LogIn("demo", "demo123");
        EnterFromLobby();
    }

    void EnterFromLobby() {
        ASSERT_TRUE(LobbyReady());
        h.RunFor(0.1);  // the row's paging starts once the row is laid out
        // The game is on one of the row's later pages.
        for (int page = 0; page < 4 && !Reachable("Canvas/LobbyContent/Row/Btn_zadu2vadUdo"); ++page) {
            ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), h.Find("Canvas/RightArrow")));
            h.RunFor(0.5);
        }
        ASSERT_TRUE(EnterGame("Btn_zadu2vadUdo", "Zadu2VadUdo"));
        game = h.FindComponent<D2UZir>("Zadu2VadUdo");
        ASSERT_NE(game, nullptr);
    }

    bool Reachable(const std::string& path) {
        platform::Object* o = h.Find(path);
        return o && platform::testing::ReachableAt(h.GetEngine(), *o);
    }
    void Click(const std::string& path) {
        platform::Object* target = h.Find("Canvas/" + path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), target)) << path;
        h.Frame();
    }
    void Stake(int number, int chip) {
        Click("Chip " + std::to_string(chip));
        Click("Number " + std::to_string(number));
    }
    size_t SpinPosts() { return h.Server().Requests().ForPath(paths::kSmartBet).size(); }
    bool TableOpen() const { return game->BetPosButtons[0]->IsInteractable(); }
    // Steps through the spin now running to the wheel's stop on the answer's number.
    bool SpinStopped() {
        return h.RunUntil([&] { return gameData::betAccepted; }, 6, kFps) &&
               h.RunUntil([&] { return !game->wheelSpinner->Motion().Spinning(); }, 10, kFps);
    }
    void SetCount(int count) {
        while (game->AutoSpinCount != count) Click("Plus");
    }

    D2UZir* game = nullptr;
};

TEST_F(Zadu2VadUdoTest, AnAutoSpinSeriesOfTenKeepsTheServersBalanceAfterEverySpin) {
    auto renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
    ASSERT_TRUE(renderer);
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(h.RunUntil([&] { return TableOpen(); }, 5, kFps));
    Stake(3, 10);
    Stake(7, 5);
    Click("Odd");  // one chip of 5 on each odd number
    SetCount(10);
    h.RunFor(0.5, kFps);
    EXPECT_TRUE(renderer->SaveScreenshot("screenshots/zadu2vadudo-table.png"));
    const int staked = game->BetRules().TotalBet();
    ASSERT_EQ(staked, 40);
    Click("Spin");
    double before = gameData::playerCredit + staked;  // the server's balance before the spin
    for (int spin = 0; spin < 10; ++spin) {
        ASSERT_TRUE(SpinStopped()) << "spin " << spin;
        EXPECT_EQ(SpinPosts(), static_cast<size_t>(spin + 1));
        EXPECT_EQ(gameData::playerCredit, ServerBalance()) << "spin " << spin;
        EXPECT_DOUBLE_EQ(ServerBalance(), before - staked + gameData::winAmount) << "spin " << spin;
        before = ServerBalance();
        const float rotation = game->wheelSpinner->wheel->Rotation();
        const double under = std::fmod(std::fmod(rotation, 360.0) + 360.0, 360.0);
        EXPECT_NEAR(under, 36.0 * gameData::winNumber, 1e-3) << "spin " << spin;
        EXPECT_EQ(game->wheelSpinner->FinalWinNoTxt->GetText(), std::to_string(gameData::winNumber));
        h.RunFor(2.1, kFps);
        EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));
        if (spin < 9) {
            EXPECT_FALSE(TableOpen()) << "the series goes on";
        }
    }
    ASSERT_TRUE(h.RunUntil([&] { return TableOpen(); }, 6, kFps));
    EXPECT_EQ(SpinPosts(), 10u);
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
    EXPECT_EQ(game->autoSpinCountTxt->GetText(), "1");
    EXPECT_EQ(game->totalBetTxt->GetText(), "0.00");
}

TEST_F(Zadu2VadUdoTest, ASeriesEndsWhenTheCreditNoLongerCoversTheStakes) {
    h.Server().Players().SetBalance("demo", 30);
    Click("Exit");  // back in to read the new balance
    EnterFromLobby();
    ASSERT_TRUE(h.RunUntil([&] { return TableOpen(); }, 5, kFps));
    ASSERT_EQ(gameData::playerCredit, 30);
    Stake(3, 10);
    SetCount(10);
    Click("Spin");
    size_t spins = 0;
    // Each stop is followed by the next automatic spin while the credit covers it.
    while (SpinPosts() > spins && h.ActiveScene() == "Zadu2VadUdo") {
        ASSERT_TRUE(SpinStopped()) << "spin " << spins << " in " << h.ActiveScene() << ", posts "
                                   << SpinPosts();
        ++spins;
        EXPECT_EQ(gameData::playerCredit, ServerBalance());
        h.RunFor(6.1, kFps);
    }
    ASSERT_LT(spins, 10u);
    EXPECT_LT(ServerBalance(), 10) << "stopped because the next spin was not covered";
    EXPECT_FALSE(game->AutoSpinActive);
    EXPECT_EQ(game->BetPosButtons[3]->BetVal, 0) << "a full reset";
    EXPECT_EQ(TableOpen(), ServerBalance() > 0) << "no balance: the table stays shut with the top-up popup";
    EXPECT_EQ(game->autoSpinCountTxt->GetText(), std::to_string(10 - (spins - 1)));
    EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));
}

}  // namespace
