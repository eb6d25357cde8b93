// The lobby's row padding, paging arrows, marquee, model switch and fireworks cap.
#include <gtest/gtest.h>

#include "CenterZoomEffect.h"
#include "FireworksField.h"
#include "LobbyArrowAnimation1.h"
#include "LobbyLayout.h"
#include "LobbyRowRules.h"
#include "LobbyScrollNew.h"
#include "MarqueePath.h"
#include "UIFireworks.h"
#include "bulletinBoard.h"
#include "gameData.h"
#include "modelsChange.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// Builds a fresh harness with an empty scene and one canvas for each test, and the tests then make
// their widgets under that canvas. The scene is loaded before the canvas is created because the
// canvas goes into the active scene.
class LobbyWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The gameData statics outlive a test. The model switch test below sets lobbyModelStatic
        // to 1, and without this reset that value would carry over into later tests of the same
        // process.
        gameData::ResetToDefaults();
        h.Register("Lobby", [](Scene&) {});
        h.Load("Lobby");
        canvas = ui::CreateCanvas(*h.Scenes().ActiveScene());
    }
    platform::testing::TestHarness h;
    Object* canvas = nullptr;
};

// Each case builds a row, lets one frame run and reads back what the layout chose. No shown button
// gives the same padding as four or five, and only the fifth turns paging on.
TEST_F(LobbyWidgetsTest, PaddingByShownButtonsAndPagingAboveFour) {
    struct Case {
        int shown;
        float padding;
        bool paging;
    };
    for (Case c : {Case{0, 20, false}, Case{1, 438, false}, Case{2, 300, false}, Case{3, 160, false},
                   Case{4, 20, false}, Case{5, 20, true}}) {
        Object* row = ui::CreateElement(canvas, "Row", {1200, 200});
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        // Six buttons exist in each case and only the first c.shown are active, so a layout that
        // counted children instead of active ones would fail here.
        for (int i = 0; i < 6; ++i) ui::CreateElement(row, "Button", {200, 200})->SetActive(i < c.shown);
        auto* paging = row->AddComponent<LobbyScroll>();
        // Paging starts switched off, so in the case of five buttons only the layout can have
        // enabled it.
        paging->SetEnabled(false);
        auto* layout = row->AddComponent<LobbyLayout>();
        layout->scrollLobbyManager = paging;
        layout->layoutGroup = group;
        layout->content = &RectOf(*row);
        h.Step();  // the padding is set when the layout starts
        EXPECT_EQ(group->GetPadding().left, c.padding) << c.shown << " shown";
        EXPECT_EQ(paging->Enabled(), c.paging) << c.shown << " shown";
        row->Destroy();
        h.Step();
    }
}

TEST(LobbyRowRules, ArrowThresholdsAtTheBoundaries) {
    struct Case {
        float p;
        ArrowStates arrows;
    };
    for (Case c : {Case{0, {false, true}}, Case{0.01f, {false, true}}, Case{0.0101f, {true, true}},
                   Case{0.9899f, {true, true}}, Case{0.99f, {true, false}}, Case{1, {true, false}}})
        EXPECT_EQ(LobbyRowRules::ScrollArrows(c.p), c.arrows) << "p " << c.p;

    // The second variant: 0.1% instead of 1%, and nothing at all while the row is at most 2 units wider.
    for (Case c : {Case{0.001f, {false, true}}, Case{0.0011f, {true, true}}, Case{0.999f, {true, false}},
                   Case{0.9989f, {true, true}}})
        EXPECT_EQ(LobbyRowRules::ScrollNewArrows(c.p, 2000, 1000), c.arrows) << "p " << c.p;
    // The row is exactly 2 units wider than the view, which still counts as fitting, so both
    // arrows stay off even at the middle position. Another hundredth of a unit brings both back.
    EXPECT_EQ(LobbyRowRules::ScrollNewArrows(0.5f, 1002, 1000), ArrowStates{});
    EXPECT_EQ(LobbyRowRules::ScrollNewArrows(0.5f, 1002.01f, 1000), (ArrowStates{true, true}));
}

// The arguments are position, direction, content width and viewport width. With 3000 in 1000 there
// are 2000 units to scroll, so a page is 1000 / 2000 = 0.5 of the range. From 0.8 that would reach
// 1.3 and is held at 1; from 0.3 backwards it would be -0.2 and is held at 0.
TEST(LobbyRowRules, OnePressScrollsAPageAndStopsAtTheEnds) {
    EXPECT_FLOAT_EQ(LobbyRowRules::ScrollTarget(0, +1, 3000, 1000), 0.5f);  // one viewport of two
    EXPECT_FLOAT_EQ(LobbyRowRules::ScrollTarget(0.8f, +1, 3000, 1000), 1);
    EXPECT_FLOAT_EQ(LobbyRowRules::ScrollTarget(0.3f, -1, 3000, 1000), 0);
    EXPECT_FLOAT_EQ(LobbyRowRules::ScrollTarget(0.3f, +1, 900, 1000), 0.3f);  // fits: stays
    // The second variant moves by less than a page: 0.425 of the 2000 units is 850, or 85% of the
    // viewport.
    EXPECT_FLOAT_EQ(LobbyRowRules::ScrollNewTarget(0, +1, 3000, 1000), 0.425f);
}

// The content is 1.5 units wider than the view, inside the 2 units that ScrollNewArrows tolerates,
// so the row counts as fitting until it is widened further down.
TEST_F(LobbyWidgetsTest, RowThatFitsShowsNoArrowsAndIgnoresThem) {
    Object* view = ui::CreateElement(canvas, "View", {1000, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    Object* content = ui::CreateElement(view, "Content", {1001.5f, 200});
    // With anchor and pivot at the left edge, the later growth to 3000 extends the row to the
    // right only and the position stays 0. A centred pivot would push the left edge out too, and
    // the left arrow would then show.
    RectOf(*content).SetAnchors({0, 0.5f}, {0, 0.5f});  // the row starts at the left end
    RectOf(*content).SetPivot({0, 0.5f});
    scroll->SetContent(&RectOf(*content));
    Object* left = ui::CreateElement(canvas, "Left", {40, 40});
    Object* right = ui::CreateElement(canvas, "Right", {40, 40});
    auto* paging = view->AddComponent<LobbyScrollNew>();
    paging->scrollRect = scroll;
    paging->leftArrow = left;
    paging->rightArrow = right;
    h.Step();
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf());
    float before = scroll->HorizontalNormalizedPosition();
    // The press is made directly on the component although the arrow is hidden. Half a second is
    // left for a scroll to show itself before the position is compared.
    paging->ScrollRight();
    h.RunFor(0.5);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), before);

    RectOf(*content).SetSizeDelta({3000, 200});  // the row grows: the arrows follow next frame
    h.Step();
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_TRUE(right->ActiveSelf());
    paging->ScrollRight();
    h.RunFor(0.5);
    // Same target as ScrollNewTarget(0, +1, 3000, 1000) above, reached within the half second.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.425f, 1e-4);
    EXPECT_TRUE(left->ActiveSelf());
}

// The view stands 100 to the side of the canvas's own origin, so distances taken from that origin
// would give other scales than the ones listed.
TEST_F(LobbyWidgetsTest, TheCentreZoomGrowsItemsTowardsTheViewportsMiddle) {
    Object* view = ui::CreateElement(canvas, "View", {1000, 200}, {100, 0});
    auto* zoom = view->AddComponent<CenterZoomEffect>();
    zoom->viewport = &RectOf(*view);
    struct Case {
        float x;  // from the viewport's centre
        float scale;
    };
    // The scale drops from 1.2 in the middle through 1.0 at 150 to 0.8 at 300. It is the same on
    // both sides, and the item at -450 shows that it stays at 0.8 further out.
    const Case cases[] = {{0, 1.2f}, {150, 1.0f}, {-150, 1.0f}, {300, 0.8f}, {-450, 0.8f}};
    for (const Case& c : cases)
        zoom->items.emplace_back(&RectOf(*ui::CreateElement(view, "Item", {50, 50}, {c.x, 0})));
    h.Step();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(zoom->items[i]->LocalScale().x, cases[i].scale, 1e-5f) << cases[i].x;
    RectOf(*view).SetAnchoredPosition({250, 0});  // the items move with it: still measured from its middle
    h.Step();
    EXPECT_NEAR(zoom->items[0]->LocalScale().x, 1.2f, 1e-5f);
}

// The rest position is taken anew whenever the arrow is shown, and hiding puts position and scale
// back. Were they not restored, the offset of a half-finished nudge would become the next rest
// position and the arrow would creep.
TEST_F(LobbyWidgetsTest, TheSecondArrowNudgeRestsWhereItStandsEachTimeItIsShown) {
    Object* arrow = ui::CreateElement(canvas, "Arrow", {40, 40}, {100, 0});
    auto* nudge = arrow->AddComponent<LobbyArrowAnimation1>();
    h.RunFor(0.7);  // one half: out by 12 and grown
    EXPECT_NEAR(RectOf(*arrow).AnchoredPosition().x, 112, 0.1f);
    EXPECT_NEAR(RectOf(*arrow).LocalScale().x, 1.08f, 1e-3f);
    arrow->SetActive(false);
    // No frame runs between hiding and this check, so the reset has to happen inside SetActive
    // itself.
    EXPECT_EQ(RectOf(*arrow).AnchoredPosition().x, 100);
    EXPECT_EQ(RectOf(*arrow).LocalScale().x, 1);

    RectOf(*arrow).SetAnchoredPosition({300, 0});  // moved while hidden
    // The left arrow nudges the other way: from its new rest at 300 it goes out to 300 - 12 = 288.
    nudge->isRightArrow = false;
    arrow->SetActive(true);
    EXPECT_EQ(nudge->originalPosition.x, 300);
    h.RunFor(1.4);  // out and back
    EXPECT_NEAR(RectOf(*arrow).AnchoredPosition().x, 300, 0.1f);
    h.RunFor(0.7);
    EXPECT_NEAR(RectOf(*arrow).AnchoredPosition().x, 288, 0.1f);
}

// The arguments are text width, panel width and speed. With its centre at 700 a text of 400 has
// its left edge at 500, which is 100 beyond the panel's right edge at 400. The end mirrors the
// start.
TEST(MarqueePath, StartsAndEndsBeyondTheEdgesAtConstantSpeed) {
    MarqueePath path = MarqueePath::For(400, 800, 150);
    EXPECT_FLOAT_EQ(path.startX, 700);  // 400 / 2 + 800 / 2 + 100
    EXPECT_FLOAT_EQ(path.endX, -700);
    EXPECT_DOUBLE_EQ(path.duration, 1400.0 / 150);
}

TEST_F(LobbyWidgetsTest, BulletinRunsAcrossWhileShownAndStartsOverFromTheRight) {
    Object* panel = ui::CreateElement(canvas, "BulletinPanel", {800, 40});
    panel->AddComponent<RectMask>();
    platform::Text* text = ui::CreateText(panel, "Text", "", 20, {100, 40}, {});
    auto* board = panel->AddComponent<bulletinBoard>();
    board->bulletinText = text;
    // SetText also widens the text's box from 100 to the preferred width, on which the start and
    // end of the path depend.
    board->SetText("Welcome to Orvanta games. This is strictly for amusement only!");
    float width = text->PreferredWidth();
    MarqueePath path = MarqueePath::For(width, 800, 150);
    EXPECT_FLOAT_EQ(text->Rect().Size().x, width);
    EXPECT_FLOAT_EQ(text->Rect().LocalPosition().x, path.startX);
    h.RunFor(path.duration / 2);
    // Half the time puts the text at the midpoint between startX and -startX, which is 0. The
    // tolerance of 3 units is 0.02 seconds of travel at 150 units a second.
    EXPECT_NEAR(text->Rect().LocalPosition().x, 0, 3);
    h.RunFor(path.duration / 2 + 0.1);
    // At most 0.1 seconds of the new pass have gone by, which is 15 units of travel and well
    // inside the 30 allowed.
    EXPECT_GT(text->Rect().LocalPosition().x, path.startX - 30);  // the next pass has begun

    // Hiding the panel stops the run, and showing it starts a new pass from the right instead of
    // resuming the old one.
    panel->SetActive(false);
    EXPECT_FALSE(board->IsRunning());
    panel->SetActive(true);
    EXPECT_TRUE(board->IsRunning());
    EXPECT_FLOAT_EQ(text->Rect().LocalPosition().x, path.startX);
}

TEST_F(LobbyWidgetsTest, ModelSwitchWrapsAndAFixedModelStays) {
    auto* switcher = canvas->AddComponent<modelsChange>();
    // Only the last of the seven models is on, so the first switch has to wrap from index 6 to 0.
    for (int i = 0; i < 7; ++i) {
        Object* picture = ui::CreateElement(canvas, "Model", {10, 10});
        picture->SetActive(i == 6);
        switcher->Models.emplace_back(picture);
    }
    switcher->changeModels();
    EXPECT_TRUE(switcher->Models[0]->ActiveSelf());
    EXPECT_FALSE(switcher->Models[6]->ActiveSelf());
    // With this value set, changeModels leaves the shown model alone, so Models[0] stays on and
    // Models[1] stays off.
    gameData::lobbyModelStatic = 1;
    switcher->changeModels();
    EXPECT_TRUE(switcher->Models[0]->ActiveSelf());
    EXPECT_FALSE(switcher->Models[1]->ActiveSelf());
}

// A burst asks for 40 particles and the default cap is 300. Seven bursts make 280, the eighth gets
// only the 20 places left and the ninth gets none.
TEST(FireworksField, BurstsStopAtTheParticleCapUntilSomeDie) {
    Random random(7);
    FireworksField field(FireworksSettings{}, random);
    Vec2 centre{0, 0};
    for (int i = 0; i < 7; ++i) field.Explode(centre, FireworksField::kColors[0]);
    EXPECT_EQ(field.Particles().size(), 280u);
    field.Explode(centre, FireworksField::kColors[1]);  // only 20 fit
    EXPECT_EQ(field.Particles().size(), 300u);
    field.Explode(centre, FireworksField::kColors[2]);
    EXPECT_EQ(field.Particles().size(), 300u);

    const Rect panel{-2000, -2000, 4000, 4000};
    size_t most = 0;
    for (int frame = 0; frame < 60; ++frame) {  // rockets and trails keep asking for particles
        field.Step(1.0f / 60, panel);
        most = std::max(most, field.Particles().size());
    }
    // Equality checks both directions: the cap was reached, and no step went past it.
    EXPECT_EQ(most, 300u);
    // With the 60 frames before, three seconds have now been simulated, enough for particles to
    // die and leave room for another burst.
    for (int frame = 0; frame < 120; ++frame) field.Step(1.0f / 60, panel);  // the first bursts have died
    const size_t alive = field.Particles().size();
    EXPECT_LT(alive, 300u);
    field.Explode(centre, FireworksField::kColors[3]);
    EXPECT_EQ(field.Particles().size(), std::min<size_t>(300, alive + 40)) << "the burst fills the room left";
}

// The number of particle objects must match the field after every single frame, not just at the
// end, while particles are being born and dying.
TEST_F(LobbyWidgetsTest, FireworksShowOneObjectPerParticle) {
    Object* panel = ui::CreateElement(canvas, "GoldFlow", {1366, 768});
    auto* fireworks = panel->AddComponent<UIFireworks>();
    fireworks->settings.fireworksPerSecond = 6;
    // 120 is room for just three bursts of 40, so the run of 240 frames comes up against the cap.
    fireworks->settings.maxParticles = 120;
    size_t most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        h.Step();
        ASSERT_EQ(fireworks->ParticleObjectCount(), fireworks->Field().Particles().size());
        most = std::max(most, fireworks->Field().Particles().size());
    }
    EXPECT_LE(most, 120u);
    EXPECT_GT(most, 100u);  // it ran up against the cap
    size_t shown = 0, made = 0;
    // Counts the panel's inactive children too. Objects in use are active and must equal the
    // living particles, while idle ones wait for reuse and may only bring the total up to the cap.
    for (Object* child : panel->Children()) {
        if (child->Name() != "FireworkParticle") continue;
        ++made;
        shown += child->ActiveSelf();
    }
    EXPECT_EQ(shown, fireworks->Field().Particles().size());
    EXPECT_LE(made, 120u) << "the objects are reused, never more than the cap";
}

}  // namespace
