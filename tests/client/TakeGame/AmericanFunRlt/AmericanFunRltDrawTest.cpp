// The double-zero roulette's scene drawn headless: written as PNGs (screenshots/ under the working
// directory) for a look, and the spots found by the hit test where the table shows them.
#include <gtest/gtest.h>

#include <filesystem>

#include "Roulette/RouletteTableBuilder.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"
#include "client/Scenes/AmericanFunRltScene.h"
#include "client/Scenes/RouletteTableView.h"
#include "client/TakeGame/ScriptedHttp.h"
#include "platform/net/NetworkSystem.h"
#include "platform/render/Renderer.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/UiFactory.h"

namespace {

// The fixture loads the real game scene under a headless renderer, with a clock 40 s before the
// draw and a transport that answers nothing, so clicks and time alone drive it. Its tests press
// spots through the UI's hit test or place chips directly, then read the chip values, the layout
// and the saved pictures. Spots are looked up by name in the table, and the resulting index picks
// the button in BetPosButtons. The last test leaves the game out and checks only the table view,
// for both wheel sizes.
class AmericanFunRltDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // gameData is static and outlives a test, so each one starts from the defaults before
        // setting its own values.
        gameData::ResetToDefaults();
        gameData::gameCode = "G-19";
        gameData::playerCredit = 5000;
        gameData::totalGameTime = 60;
        platform::NetworkSystem::Of(h.GetEngine())
            .UseHttp(std::make_unique<ScriptedHttp>(
                [](const platform::HttpRequest&) { return std::optional<platform::HttpResult>(); }));
        renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
        ASSERT_TRUE(renderer);
        std::filesystem::create_directories("screenshots");
        h.Register("AmericanFunRlt", scenes::BuildAmericanFunRltScene);
        h.Register("Lobby", [](platform::Scene&) {});
        // The clock lives in the persistent scene so that it survives scene loads, and it is set
        // before the game loads: 1040 - 1000 leaves 40 s to the draw.
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
        TimeManager::Instance()->SyncClock(1000, 1040, 0);
        h.Load("AmericanFunRlt");
        h.Step();
        game = h.FindComponent<AmericanFunRlt>("AmericanFunRlt");
        ASSERT_NE(game, nullptr);
    }

    platform::testing::TestHarness h;
    // Declared after the harness so that it is destroyed first, while the engine it was created on
    // still exists.
    std::unique_ptr<platform::Renderer> renderer;
    AmericanFunRlt* game = nullptr;
};

TEST_F(AmericanFunRltDraw, TheTableTakesChipsWhereItShowsThem) {
    EXPECT_TRUE(renderer->SaveScreenshot("screenshots/american-start.png"));
    const RouletteTable& table = game->Table();
    // One spot of each of many shapes, small ones on the lines between numbers included. Find's
    // result is dereferenced unchecked, so each name must exist in the table.
    for (const char* name : {"17", "Split 17-20", "Corner 1-2-4-5", "Column 2", "Red", "Street 13-14-15",
                             "Trio 0-00-2", "Split 0-00", "00", "Twelve 13-24", "Line 31-36"}) {
        TakeBetPos& spot = *game->BetPosButtons[*table.Find(name)];
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), &spot.GetObject())) << name;
        h.Step();
        // Each name is clicked once, so a value of 1 also shows that no earlier click on a
        // neighbour landed here.
        EXPECT_EQ(spot.BetVal, 1) << name;
    }
    // A secondary press takes the chip off again.
    TakeBetPos& red = *game->BetPosButtons[*table.Find("Red")];
    platform::testing::ClickButton(h.GetEngine(), &red.GetObject(), platform::PointerButton::Secondary);
    h.Step();
    EXPECT_EQ(red.BetVal, 0);
    // Gives running animations time to settle before the picture is taken.
    h.RunFor(1);
    EXPECT_TRUE(renderer->SaveScreenshot("screenshots/american-table.png"));
}

TEST_F(AmericanFunRltDraw, TheZoomSwitchRestoresAtOnceAndZoomsAgainOnlyWithTheNextChip) {
    BetLayoutController& layout = *game->BetLayoutControllerClass;
    platform::RectTransform& table = *layout.table;
    // Taken before the first chip, as the place the table must return to exactly.
    const platform::Vec2 normal = table.AnchoredPosition();
    const RouletteTable& t = game->Table();
    // The first chip brings up the betting layout; the second must leave it up.
    game->PlaceBet(0, *game->BetPosButtons[*t.Find("17")]);
    game->PlaceBet(0, *game->BetPosButtons[*t.Find("Red")]);
    h.RunFor(1);
    EXPECT_TRUE(layout.expanded);
    EXPECT_NE(table.AnchoredPosition(), normal);
    EXPECT_FALSE(layout.wheel->GetObject().ActiveSelf());

    platform::Button& zoom = *game->ZoomButton;
    platform::testing::ClickButton(h.GetEngine(), &zoom.GetObject());
    h.RunFor(1);
    EXPECT_EQ(game->zoomButtonLabel->GetText(), "Wheel Zoom: OFF");
    // Switching off also undoes a layout that is already expanded, bringing the wheel back.
    EXPECT_FALSE(layout.expanded);
    EXPECT_EQ(table.AnchoredPosition(), normal);
    EXPECT_TRUE(layout.wheel->GetObject().ActiveSelf());
    game->PlaceBet(0, *game->BetPosButtons[*t.Find("18")]);
    h.RunFor(1);
    EXPECT_FALSE(layout.expanded) << "no zoom while it is off";

    platform::testing::ClickButton(h.GetEngine(), &zoom.GetObject());
    h.RunFor(1);
    EXPECT_EQ(game->zoomButtonLabel->GetText(), "Wheel Zoom: ON");
    EXPECT_EQ(table.AnchoredPosition(), normal) << "switching on waits for the next chip";
    game->PlaceBet(0, *game->BetPosButtons[*t.Find("19")]);
    // The flag is set within PlaceBet itself, so no frame has to pass before this check.
    EXPECT_TRUE(layout.expanded);
}

// Every spot of both tables is where the hit test finds it, none hidden under another.
TEST(RouletteTableView, EverySpotOfBothTablesTakesItsTouch) {
    for (const RouletteTable& table : {RouletteTableBuilder::American(), RouletteTableBuilder::European()}) {
        platform::testing::TestHarness h;
        scenes::RouletteTableView view;
        h.Register("Table", [&](platform::Scene& scene) {
            // The view is built inside the scene's builder and assigned to the outer variable, so
            // it is filled only once Load has run.
            view = scenes::RouletteTableView::Build(platform::ui::CreateCanvas(scene), table, {});
        });
        h.Load("Table");
        h.Step();
        // Spots follow the table's positions one for one; the loop below relies on that when it
        // names a spot by its index.
        ASSERT_EQ(view.spots.size(), table.PositionCount());
        for (size_t i = 0; i < view.spots.size(); ++i) {
            // The outcome count in the message, 38 or 37, tells which of the two tables failed.
            EXPECT_TRUE(platform::testing::ReachableAt(h.GetEngine(), *view.spots[i].spot))
                << table.Position(i).name << " of " << table.OutcomeCount() << " outcomes";
        }
    }
}

}  // namespace
