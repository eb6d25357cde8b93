// The single-zero roulette's screen drawn headless: every spot and chip is where the hit test finds it in
// both table layouts, chips go down through clicks on the zoomed table, and the screen is written as PNGs
// (screenshots/ under the working directory) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEu.h"
#include "client/Scenes/ZedUruzedarEuropeanScene.h"
#include "platform/input/PointerInput.h"
#include "platform/net/NetworkSystem.h"
#include "platform/render/Renderer.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

using platform::testing::ClickButton;
using platform::testing::ReachableAt;

// Loads the single-zero roulette with a prepared round and plays it through real hit tests and
// clicks. SetUp fills gameData before the scene loads, sets the clock so that betting is open, and
// then finds the game component the helpers work on. Chip and Spot look up a control by value or
// name and click it, and a chosen chip stays in hand for the spots that follow. The test checks
// the layout before and after zooming, then the total of the bets.
class ZedUruzedarEuropeanDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::gameCode = "G-20";
        gameData::playerCredit = 5000;
        gameData::totalGameTime = 60;
        gameData::winNumber = 17;
        // The newest result comes first and matches winNumber. The bonus list below has one entry
        // for each of these eight numbers.
        gameData::historyWinNo = {17, 32, 0, 15, 26, 3, 11, 36};
        gameData::historyBonus = std::vector<int>(8, 1);
        // Has to be in place before the scene loads, so that nothing the game sends reaches a real
        // server.
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
        h.Register("Lobby", [](platform::Scene&) {});
        h.Register("ZedUruzedarEuropean", scenes::BuildZedUruzedarEuropeanScene);
        renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
        ASSERT_TRUE(renderer);
        std::filesystem::create_directories("screenshots");
        h.Load("ZedUruzedarEuropean");
        // The two times are 40 apart, within the game time of 60 set above, and the test relies on
        // this putting the round in its open phase.
        TimeManager::Instance()->SyncClock(1000, 1040, 0);
        h.Step();
        h.Step();
        game = h.FindComponent<zeduruzedarEu>("zeduruzedarEu");
        ASSERT_NE(game, nullptr);
    }

    // Every spot of the table and every chip answers a touch at its centre.
    void ExpectAllReachable() {
        for (size_t i = 0; i < game->BetPosButtons.size(); ++i)
            EXPECT_TRUE(ReachableAt(h.GetEngine(), game->BetPosButtons[i]->GetObject()))
                << game->BetPosButtons[i]->betposName;
        for (auto& chip : game->Coins) EXPECT_TRUE(ReachableAt(h.GetEngine(), chip->GetObject()));
    }

    // Returns false both when no chip has this value and when the click is not taken, so the
    // caller's ASSERT_TRUE covers both.
    bool Chip(int value) {
        for (auto& chip : game->Coins)
            if (chip->coinValue == value) return ClickButton(h.GetEngine(), &chip->GetObject());
        return false;
    }

    bool Spot(std::string_view name) {
        for (auto& spot : game->BetPosButtons)
            if (spot->betposName == name) return ClickButton(h.GetEngine(), &spot->GetObject());
        return false;
    }

    platform::testing::TestHarness h;
    std::unique_ptr<platform::Renderer> renderer;
    zeduruzedarEu* game = nullptr;
};

TEST_F(ZedUruzedarEuropeanDrawTest, ChipsGoDownOnTheZoomedTable) {
    ASSERT_EQ(game->Cycle().Phase(), TakePhase::Open);
    ASSERT_EQ(game->BetPosButtons.size(), 156u);
    h.RunFor(1.0);
    ExpectAllReachable();
    EXPECT_TRUE(renderer->SaveScreenshot("screenshots/european.png"));
    // The round chips take no touch in the corners of their squares.
    platform::Object& chip = game->Coins.front()->GetObject();
    // 26 across and 26 up is about 36.8 from the centre, which is past the round face though still
    // within the square around it.
    const platform::Vec2 corner = platform::testing::ScreenCenterOf(chip) + platform::Vec2{26, -26};
    EXPECT_NE(platform::PointerInput::Of(h.GetEngine()).HitTest(corner), &chip);

    ASSERT_TRUE(ClickButton(h.GetEngine(), &game->ZoomButton->GetObject()));
    h.RunFor(0.5);
    EXPECT_TRUE(game->Zoom);
    // Zooming moves the controls to the second layout, so every spot and chip is tested again.
    ExpectAllReachable();
    ASSERT_TRUE(Chip(10));
    ASSERT_TRUE(Spot("17"));
    ASSERT_TRUE(Spot("0"));
    ASSERT_TRUE(Chip(100));
    ASSERT_TRUE(Spot("Red"));
    ASSERT_TRUE(Chip(50));
    // Spots taken by index cover other parts of the table without spelling out their names.
    ASSERT_TRUE(Spot(game->Table().Position(40).name));
    ASSERT_TRUE(Spot(game->Table().Position(100).name));
    ASSERT_TRUE(Chip(5));
    ASSERT_TRUE(Spot(game->Table().Position(130).name));
    ASSERT_TRUE(Spot("32"));
    h.Step();
    // 10 on each of two spots makes 20, 100 on Red makes 120, 50 on each of two makes 220, and 5
    // on each of two makes 230.
    EXPECT_EQ(game->totalBetTxt->GetText(), "230");
    EXPECT_TRUE(renderer->SaveScreenshot("screenshots/european-zoomed.png"));
}

}  // namespace
