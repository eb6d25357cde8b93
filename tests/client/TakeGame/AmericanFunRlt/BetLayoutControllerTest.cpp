// The double-zero roulette's layouts on a small canvas: the betting layout and its restore with every
// element back in its own place, the wheel zoom and its backdrop; and the history cell's texts.
#include <gtest/gtest.h>

#include "TakeGame/AmericanFunRlt/AmericanFunRltHistoryBox.h"
#include "TakeGame/AmericanFunRlt/BetLayoutController.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/UiFactory.h"

namespace {

using platform::Vec2;
namespace ui = platform::ui;

// The fixture gives the layout controller a stage of small elements, each at its own position,
// paired with markers for where they go when zoomed. The tests call the controller and stop the
// clock at chosen moments, because some changes happen at once and others only when an animation
// ends. Elements are then compared with the marker's place or with their own first place, so a
// mix-up between two of them shows. The history cell is tested apart, without this stage.
class BetLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Register("Layout", [this](platform::Scene& scene) {
            platform::Object* canvas = ui::CreateCanvas(scene);
            platform::Object* stage = ui::CreateElement(canvas, "Stage", {1366, 768});
            auto at = [&](const char* name, Vec2 p) {
                return &platform::RectOf(*ui::CreateElement(stage, name, {10, 10}, p));
            };
            layout = scene.CreateObject("Layout")->AddComponent<BetLayoutController>();
            layout->table = at("table", {100, 100});
            layout->zoomedTable = at("zoomedTable", {0, 50});
            layout->wheel = at("wheel", {-400, 200});
            layout->takeButton = at("take", {300, -300});
            layout->betButton = at("bet", {-100, -300});
            layout->zoomedBetButton = at("zoomedBet", {-150, -320});
            layout->rebetButton = at("rebet", {100, -300});
            layout->zoomedRebetButton = at("zoomedRebet", {150, -320});
            // Chips and their zoomed places are paired by index, so both lists keep the same order
            // and length.
            layout->chips = {at("chip1", {0, -200}), at("chip2", {50, -200})};
            layout->zoomedChips = {at("zoomedChip1", {-300, 0}), at("zoomedChip2", {-300, -60})};
            // Built opaque and active; the controller has to hide it at the start and fade it in
            // from zero itself.
            auto* black = ui::CreateImage(stage, "black", {1366, 768}, {}, nullptr, {0, 0, 0, 1});
            layout->BlackImage = black;
        });
        h.Load("Layout");
        h.Step();
    }

    static void ExpectAt(const BetLayoutController::Rect& r, Vec2 p, const char* what) {
        EXPECT_NEAR(r->AnchoredPosition().x, p.x, 0.01) << what;
        EXPECT_NEAR(r->AnchoredPosition().y, p.y, 0.01) << what;
    }

    platform::testing::TestHarness h;
    BetLayoutController* layout = nullptr;
};

TEST_F(BetLayoutTest, TheBettingLayoutComesOnceAndEveryElementReturnsToItsOwnPlace) {
    EXPECT_FALSE(layout->BlackImage->GetObject().ActiveSelf());
    layout->ZoomLayout();
    // The wheel and the take button vanish at once, before anything has moved.
    EXPECT_FALSE(layout->wheel->GetObject().ActiveSelf());
    EXPECT_FALSE(layout->takeButton->GetObject().ActiveSelf());
    h.RunFor(0.1);
    const Vec2 midway = layout->table->AnchoredPosition();
    layout->ZoomLayout();  // a second chip: the running animation goes on, it does not start again
    h.Step();
    h.Step();
    EXPECT_NE(layout->table->AnchoredPosition(), midway);
    h.RunFor(1);
    ExpectAt(layout->table, {0, 50}, "table");
    EXPECT_NEAR(layout->table->LocalScale().x, 1.08, 1e-4);
    // Chip 2 must reach the second marker, not the first, which shows the pairing by index.
    ExpectAt(layout->chips[1], {-300, -60}, "chip 2");
    EXPECT_NEAR(layout->chips[1]->LocalScale().y, 1.3, 1e-4);
    ExpectAt(layout->betButton, {-150, -320}, "bet");
    ExpectAt(layout->rebetButton, {150, -320}, "rebet");

    layout->RestoreLayout();
    // The take button and the flag come back at once, while the wheel waits until all the parts
    // have returned.
    EXPECT_TRUE(layout->takeButton->GetObject().ActiveSelf());
    EXPECT_FALSE(layout->expanded);
    h.RunFor(0.49);  // the slowest part, chip 2, takes 0.47 s
    EXPECT_FALSE(layout->wheel->GetObject().ActiveSelf()) << "shown 0.05 s after the layout is back";
    // The wheel is due at 0.47 + 0.05 = 0.52 s: still hidden at 0.49, shown at 0.54.
    h.RunFor(0.05);
    EXPECT_TRUE(layout->wheel->GetObject().ActiveSelf());
    ExpectAt(layout->table, {100, 100}, "table");
    EXPECT_NEAR(layout->table->LocalScale().x, 1, 1e-4);
    ExpectAt(layout->betButton, {-100, -300}, "bet");
    ExpectAt(layout->rebetButton, {100, -300}, "rebet");
    ExpectAt(layout->chips[0], {0, -200}, "chip 1");
}

TEST_F(BetLayoutTest, TheWheelZoomsOverTheBackdropAndBack) {
    layout->ZoomInWheel();
    EXPECT_TRUE(layout->BlackImage->GetObject().ActiveSelf());
    // Active but fully clear on the first frame, so the backdrop does not flash before it fades up
    // to 0.9.
    EXPECT_EQ(layout->BlackImage->Alpha(), 0);
    h.RunFor(0.8);
    EXPECT_NEAR(layout->BlackImage->Alpha(), 0.9, 1e-4);
    ExpectAt(layout->wheel, {0, 22}, "zoomed wheel");
    EXPECT_NEAR(layout->wheel->LocalScale().x, 1.7, 1e-4);
    layout->ZoomOutWheel();
    h.RunFor(0.72);
    ExpectAt(layout->wheel, {-400, 200}, "wheel");
    // The wheel is already back at 0.72 s while the backdrop is still active; it is switched off
    // by 0.82 s.
    EXPECT_TRUE(layout->BlackImage->GetObject().ActiveSelf());
    h.RunFor(0.1);
    EXPECT_FALSE(layout->BlackImage->GetObject().ActiveSelf());
}

TEST(AmericanFunRltHistoryBox, NumbersInTheirColours) {
    platform::testing::TestHarness h;
    // The persistent scene is there from the start, so the cell needs no scene registered or
    // loaded.
    platform::Object* cell = h.Scenes().Persistent().CreateObject("cell");
    auto* text = cell->AddComponent<platform::Text>();
    auto* box = cell->AddComponent<AmericanFunRltHistoryBox>();
    box->winNoTxt = text;
    const platform::Color white{1, 1, 1, 1}, green{0, 1, 0, 1}, red{1, 0, 0, 1};
    struct Case {
        int number;
        const char* text;
        platform::Color colour;
    };
    // The order counts: 38 sets no colour and shows the red left by 5; placed after 0 it would be
    // green. -1 follows a green cell, so its white has to be set, not left over.
    for (Case c : {Case{12, "12", red}, Case{11, "11", white}, Case{37, "00", green}, Case{0, "0", green},
                   Case{-1, "", white}, Case{5, "5", red}, Case{38, "38", red}}) {
        box->setHistory(c.number, 3);
        EXPECT_EQ(text->GetText(), c.text) << c.number;
        EXPECT_EQ(text->GetColor(), c.colour) << c.number << " (38 keeps the colour before it)";
    }
}

}  // namespace
