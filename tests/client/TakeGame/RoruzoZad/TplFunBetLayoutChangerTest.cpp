// The layout changer in a small scene on the stepped clock: enlarging twice, restores that hide the shared
// backdrop, boards back at the places recorded at the start, the wheel zoom's timings and draw order.
#include <gtest/gtest.h>

#include "TakeGame/RoruzoZad/TplFunBetLayoutChanger.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/UiFactory.h"

namespace {

using platform::Vec2;

// Builds just the elements the changer moves, without boards or game around them, so positions and
// draw order can be stated exactly.
class TplFunBetLayoutChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder captures the fixture and runs again on a reload, which points the members
        // below at the new scene's objects.
        h.Register("Layout", [this](platform::Scene& s) { Build(s); });
        h.Load("Layout");
        // This first step lets the changer start and record the resting places before a test moves
        // anything.
        h.Step(0.01);
    }

    // A plain 100 by 100 element, returned as its transform because the tests read place, scale
    // and sibling index through it.
    platform::RectTransform* Element(platform::Object* parent, const char* name, Vec2 at) {
        return &platform::RectOf(*platform::ui::CreateElement(parent, name, {100, 100}, at));
    }

    void Build(platform::Scene& s) {
        platform::Object* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        // Creation order is the initial draw order. The three boards come before the backdrop and
        // so lie beneath it, which means an enlarged board must be raised to be seen.
        single = Element(canvas, "Single", {-400, -200});
        doubleBoard = Element(canvas, "Double", {0, -200});
        triple = Element(canvas, "Triple", {400, -200});
        platform::Image* black = platform::ui::CreateImage(canvas, "Black", {1366, 768}, {});
        wheels = Element(canvas, "Wheels", TplFunBetLayoutChanger::kWheelRestPos);
        coins = Element(canvas, "Coins", {0, -340});
        timer = Element(canvas, "Timer", {600, 340});
        changer = canvas->AddComponent<TplFunBetLayoutChanger>();
        // The references are filled in while the scene is being built, before the changer's first
        // step uses them.
        changer->BlackImage = black;
        changer->wheel = wheels;
        changer->singlePanel = single;
        changer->doublePanel = doubleBoard;
        changer->triplePanel = triple;
        changer->coinPanel = coins;
        changer->timerBox = timer;
        // The place the timer moves to while the Double board is enlarged.
        changer->zoomedTimerBox1 = Element(canvas, "TimerAtDouble", {500, 300});
    }

    platform::Object& Backdrop() { return changer->BlackImage->GetObject(); }

    platform::testing::TestHarness h;
    TplFunBetLayoutChanger* changer = nullptr;
    // These have no initial value and are usable only once the scene has been built.
    platform::RectTransform *single, *doubleBoard, *triple, *wheels, *coins, *timer;
};

TEST_F(TplFunBetLayoutChangerTest, ABoardEnlargesOnceInItsTimeAndReturnsToItsRecordedPlace) {
    EXPECT_FALSE(Backdrop().ActiveSelf());
    changer->ZoomDoubleLayout();
    EXPECT_TRUE(changer->DoubleExpanded);
    EXPECT_TRUE(Backdrop().ActiveSelf());
    // The board must be drawn above the backdrop that has just appeared, or it would be dimmed
    // with the rest.
    EXPECT_GT(doubleBoard->GetObject().SiblingIndex(), Backdrop().SiblingIndex());
    // Half a second is enough for the enlargement to finish, so the values below are end values
    // and not steps on the way.
    h.RunFor(0.5);
    EXPECT_NEAR(doubleBoard->LocalPosition().x, 30, 1e-3);
    EXPECT_NEAR(doubleBoard->LocalScale().x, 1.53f, 1e-3);
    EXPECT_NEAR(timer->LocalPosition().x, 500, 1e-3);
    EXPECT_NEAR(changer->BlackImage->Alpha(), 0.4f, 1e-3);

    // An alpha of 0.4 right after the call shows that the fade did not restart from nothing.
    changer->ZoomDoubleLayout();  // already enlarged: not even the backdrop fades again
    EXPECT_NEAR(changer->BlackImage->Alpha(), 0.4f, 1e-3);

    // The restore must go to the recorded place (0, -200). One that undid the enlargement relative
    // to the current place would land elsewhere from (77, 77).
    doubleBoard->SetAnchoredPosition({77, 77});  // wherever it was moved meanwhile
    changer->RestoreDoubleLayout();
    // The backdrop goes at once, while the board and the timer still need their time to travel
    // back.
    EXPECT_FALSE(Backdrop().ActiveSelf());
    h.RunFor(0.5);
    EXPECT_NEAR(doubleBoard->AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(doubleBoard->AnchoredPosition().y, -200, 1e-3);
    EXPECT_NEAR(doubleBoard->LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(timer->AnchoredPosition().x, 600, 1e-3);
}

TEST_F(TplFunBetLayoutChangerTest, AnyRestoreHidesTheSharedBackdropAndDrawOrderComesBack) {
    // The indexes are noted before either board is raised. They can be compared only after both
    // restores, since raising one sibling shifts the indexes of others.
    const int singleAt = single->GetObject().SiblingIndex();
    const int tripleAt = triple->GetObject().SiblingIndex();
    changer->ZoomSingleLayout();
    changer->ZoomTripleLayout();
    h.RunFor(0.5);
    EXPECT_NEAR(single->LocalScale().x, 2, 1e-3);
    changer->RestoreSingleLayout();
    // The restores do not count how many boards are still enlarged; the first one takes the
    // backdrop away.
    EXPECT_FALSE(Backdrop().ActiveSelf());  // though the Triple board is still enlarged
    EXPECT_TRUE(changer->TripleExpanded);
    changer->RestoreTripleLayout();
    EXPECT_EQ(single->GetObject().SiblingIndex(), singleAt);
    EXPECT_EQ(triple->GetObject().SiblingIndex(), tripleAt);
}

TEST_F(TplFunBetLayoutChangerTest, TheWheelZoomsInAndOutAndTheEndHidesTheBackdrop) {
    changer->ZoomInWheel();
    // The wheels sit directly above the backdrop, with nothing between the two.
    EXPECT_EQ(wheels->GetObject().SiblingIndex(), Backdrop().SiblingIndex() + 1);
    h.RunFor(0.76);
    EXPECT_NEAR(wheels->LocalPosition().y, 0, 1e-3);
    EXPECT_NEAR(wheels->LocalScale().x, 2.6f, 1e-3);
    changer->ZoomOutWheel();
    changer->ZoomDoubleLayout();  // a board enlarged meanwhile does not keep the backdrop
    // The two waits enclose the end of the zoom-out: the backdrop is still there after 0.7 s and
    // gone by 0.77 s.
    h.RunFor(0.7);
    EXPECT_TRUE(Backdrop().ActiveSelf());
    h.RunFor(0.07);
    EXPECT_FALSE(Backdrop().ActiveSelf());
    EXPECT_NEAR(wheels->LocalPosition().y, 25, 1e-3);
    EXPECT_NEAR(wheels->LocalScale().x, 1, 1e-3);
}

TEST_F(TplFunBetLayoutChangerTest, NothingRunsOnceTheSceneIsGone) {
    changer->ZoomInWheel();
    changer->ZoomTripleLayout();
    // A tenth of a second leaves both sequences in mid-course when the scene is replaced.
    h.RunFor(0.1);
    h.Scenes().LoadScene("Layout");
    h.RunFor(1);  // the old changer's sequences end quietly with it; under the sanitizer nothing dangles
    // The reload ran the builder again, so this reads the new changer, which must start with
    // nothing enlarged.
    EXPECT_FALSE(changer->TripleExpanded);
}

}  // namespace
