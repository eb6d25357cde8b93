// The double-zero roulette's scene drawn headless: written as PNGs (screenshots/ under the working
// directory) for a look, and the spots found by the hit test where the table shows them.
#include <gtest/gtest.h>

#include <filesystem>

#include "../TakeGame/ScriptedHttp.h"
#include "AmericanFunRlt/AmericanFunRlt.h"
#include "TimeManager.h"
#include "client/Scenes/AmericanFunRltScene.h"
#include "gameData.h"
#include "platform/net/NetworkSystem.h"
#include "platform/render/Renderer.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

// The fixture sets the game's data, the network handler, a headless renderer and the clock, and
// only then loads the roulette scene and looks up its game component. The test presses spots by
// their table names through simulated clicks, steps the engine and reads each spot's BetVal back.
// Screenshots are saved before the first press and after the last one.
class AmericanFunRltDraw : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::gameCode = "G-19";
        gameData::playerCredit = 5000;
        gameData::totalGameTime = 60;
        // The handler returns an empty optional for every request, so no server answer is scripted
        // here.
        platform::NetworkSystem::Of(h.GetEngine())
            .UseHttp(std::make_unique<ScriptedHttp>(
                [](const platform::HttpRequest&) { return std::optional<platform::HttpResult>(); }));
        renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
        ASSERT_TRUE(renderer);
        // The directory is made before the test saves into it, and one left from an earlier run is
        // no error.
        std::filesystem::create_directories("screenshots");
        h.Register("AmericanFunRlt", scenes::BuildAmericanFunRltScene);
        h.Register("Lobby", [](platform::Scene&) {});
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
        // Instance() is dereferenced here, so the component has to be added on the line above
        // first.
        TimeManager::Instance()->SyncClock(1000, 1040, 0);
        h.Load("AmericanFunRlt");
        h.Step();
        game = h.FindComponent<AmericanFunRlt>("AmericanFunRlt");
        // A fatal failure in SetUp makes gtest skip the test body, which can therefore use the
        // renderer and the game without checking them.
        ASSERT_NE(game, nullptr);
    }

    platform::testing::TestHarness h;
    std::unique_ptr<platform::Renderer> renderer;
    AmericanFunRlt* game = nullptr;
};

TEST_F(AmericanFunRltDraw, TheTableTakesChipsWhereItShowsThem) {
    EXPECT_TRUE(renderer->SaveScreenshot("screenshots/american-start.png"));
    const RouletteTable& table = game->Table();
    for (const char* name : {"17", "Split 17-20", "Corner 1-2-4-5", "Column 2", "Red", "Street 13-14-15",
                             "Trio 0-00-2", "Split 0-00", "00", "Twelve 13-24", "Line 31-36"}) {
        // The index found by name in the table is used directly on the button array, so both must
        // keep the same order. A name the table doesn't know would dereference an empty result.
        TakeBetPos& spot = *game->BetPosButtons[*table.Find(name)];
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), &spot.GetObject())) << name;
        h.Step();
        EXPECT_EQ(spot.BetVal, 1) << name;
    }
    // A secondary press takes the chip off again.
    TakeBetPos& red = *game->BetPosButtons[*table.Find("Red")];
    platform::testing::ClickButton(h.GetEngine(), &red.GetObject(), platform::PointerButton::Secondary);
    h.Step();
    // Red was pressed once in the loop and held 1, so 0 here means the secondary press took that
    // chip back.
    EXPECT_EQ(red.BetVal, 0);
    h.RunFor(1);
    EXPECT_TRUE(renderer->SaveScreenshot("screenshots/american-table.png"));
}

}  // namespace
