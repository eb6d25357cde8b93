// Pointer dispatch: the topmost element that takes touches gets them; press, slide and release sequences;
// disabled and secondary clicks; a drag in a scroll view takes over a press.
#include <gtest/gtest.h>

#include "../ui/UiScene.h"
#include "platform/input/PointerInput.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Toggle.h"

using namespace platform;
using namespace platform::testing;

namespace {

// A sprite whose left half is transparent.
SpritePtr HalfTransparent() {
    // Four bytes per pixel with alpha last, all 255 to begin with. The loop clears alpha in
    // columns 0 and 1: for x=1, y=1 that is byte (1*4+1)*4+3 = 23.
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) px[(y * 4 + x) * 4 + 3] = 0;
    return Sprite::FromPixels(4, 4, std::move(px));
}

// Two overlapping images: `under` spans x 100..300, `over` (the later sibling) x 200..400; both y 100..200.
struct Overlap : UiScene {
    Object* under = Box(canvas, "under", 100, 100, 200, 100);
    Object* over = Box(canvas, "over", 200, 100, 200, 100);
    Image* overImage = nullptr;
    Overlap() {
        under->AddComponent<Image>();
        overImage = over->AddComponent<Image>(HalfTransparent());
    }
    // Row 150 is the middle of both boxes, measured from the top. HitTest takes y measured from
    // the bottom of the 768-high canvas, hence 768 - 150 = 618.
    Object* HitAt(float worldX) { return PointerInput::Of(engine()).HitTest({worldX, 768 - 150}); }
};

TEST(PointerInputTest, HitTestPicksTheTopmostElementThatTakesTheTouch) {
    Overlap s;
    // x=250 lies in the transparent half of `over`, yet `over` is hit: until a threshold is set,
    // alpha plays no part.
    EXPECT_EQ(s.HitAt(250), s.over);
    EXPECT_EQ(s.HitAt(150), s.under);
    EXPECT_EQ(s.HitAt(50), nullptr);

    // `over` spans 200..400, so 250 maps to its left half, where alpha 0 is below 0.5, and 350 to
    // its opaque right half.
    s.overImage->SetAlphaHitThreshold(0.5f);
    EXPECT_EQ(s.HitAt(250), s.under) << "the transparent half of the top image lets the touch through";
    EXPECT_EQ(s.HitAt(350), s.over);
    // Each change is undone before the next one, so that a hit on `under` can have only one cause
    // at a time.
    s.overImage->SetAlphaHitThreshold(0);

    s.overImage->SetRaycastTarget(false);
    EXPECT_EQ(s.HitAt(250), s.under);
    s.overImage->SetRaycastTarget(true);

    s.over->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(s.HitAt(250), s.under);
    s.over->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);

    s.over->SetActive(false);
    EXPECT_EQ(s.HitAt(250), s.under);
}

TEST(PointerInputTest, SiblingIndexSetsBothDrawAndHitOrder) {
    Overlap s;
    // The list is built anew on each call, so the second call sees the sibling order after the
    // move.
    auto drawOrder = [&] {
        DrawList list;
        list.Build(s.engine());
        std::vector<std::string> names;
        for (auto& item : list.Items()) names.push_back(item.graphic->GetObject().Name());
        return names;
    };
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"under", "over"}));
    s.under->SetAsLastSibling();
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"over", "under"}));
    EXPECT_EQ(s.HitAt(250), s.under);
}

// The journal records the raw pointer events, while clicks counts calls of the click listener; the
// tests rely on the two differing. subs is declared last and so is destroyed first, before the
// journal its callbacks write to.
struct ButtonScene : UiScene {
    Button* button = ui::CreateButton(canvas, "button", {200, 80}, {0, 0}, ui::ButtonDef("Press"));
    Object* elsewhere = Box(canvas, "elsewhere", 0, 0, 100, 100);
    std::vector<std::string> journal;
    int clicks = 0;
    std::vector<Subscription> subs;
    ButtonScene() {
        elsewhere->AddComponent<Image>();
        // The returned handler keeps the bare pointer `what`, which stays valid because only
        // string literals are passed in. Secondary events get a suffix, so a secondary press is
        // noted as "down/2".
        auto note = [this](const char* what) {
            return [this, what](const PointerEventData& d) {
                journal.push_back(std::string(what) + (d.button == PointerButton::Secondary ? "/2" : ""));
            };
        };
        subs.push_back(button->OnPointerEnter().Subscribe(note("enter")));
        subs.push_back(button->OnPointerDown().Subscribe(note("down")));
        subs.push_back(button->OnPointerExit().Subscribe(note("exit")));
        subs.push_back(button->OnPointerUp().Subscribe(note("up")));
        subs.push_back(button->OnPointerClick().Subscribe(note("click")));
        button->AddClickListener([this](Button&) { ++clicks; });
    }
    Object& obj() { return button->GetObject(); }
};

TEST(PointerInputTest, PressThatSlidesOffGetsExitAndUpButNoClick) {
    ButtonScene s;
    MoveOnto(s.engine(), s.obj());
    PressOn(s.engine(), s.obj());
    EXPECT_TRUE(s.button->IsPressed());
    // Sliding off raises exit at once and ends the pressed look. The release then still sends up
    // to the button where the press began, but a click would need the release to land there too.
    MoveOnto(s.engine(), *s.elsewhere);
    EXPECT_FALSE(s.button->IsPressed());
    ReleaseOn(s.engine(), *s.elsewhere);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    EXPECT_EQ(s.clicks, 0);

    s.journal.clear();
    // "enter" comes first again because the pointer was left over `elsewhere` by the release
    // above.
    EXPECT_TRUE(ClickButton(s.engine(), &s.obj()));
    EXPECT_EQ(s.journal, (std::vector<std::string>{"enter", "down", "up", "click"}));
    EXPECT_EQ(s.clicks, 1);
}

TEST(PointerInputTest, DisabledButtonAndSecondaryButtonRaiseNoClickListeners) {
    ButtonScene s;
    s.button->SetInteractable(false);
    // ClickButton reports true although no click listener runs.
    EXPECT_TRUE(ClickButton(s.engine(), &s.obj()));
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.journal.back(), "click") << "the raw event still reaches a disabled button";

    s.button->SetInteractable(true);
    // The group sits on the canvas, an ancestor, and blocks the button although the button's own
    // flag is on again.
    s.canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    ClickButton(s.engine(), &s.obj());
    EXPECT_EQ(s.clicks, 0);
    s.canvas->GetComponent<CanvasGroup>()->SetInteractable(true);

    s.journal.clear();
    ClickButton(s.engine(), &s.obj(), PointerButton::Secondary);
    // There is no "enter/2" because the pointer is still over the button from the click before.
    EXPECT_EQ(s.journal, (std::vector<std::string>{"down/2", "up/2", "click/2"}));
    EXPECT_EQ(s.clicks, 0);

    // A primary click at the end shows that the listener works, so the zero counts above come from
    // the conditions under test.
    ClickButton(s.engine(), &s.obj());
    EXPECT_EQ(s.clicks, 1);
}

TEST(PointerInputTest, DraggingAScrollViewTakesOverAPressOnItsContent) {
    UiScene s;
    Object* view = s.Box(s.canvas, "view", 100, 100, 300, 200);
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    Object* content = ui::CreateElement(view, "content", {300, 600});
    auto& contentRect = RectOf(*content);
    // Anchored along the top edge with its pivot at the top, the content hangs down from the
    // view's upper border. A size delta of 0 in x gives it the view's width. At 600 high in a view
    // of 200 it can scroll by 400.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 600});
    scroll->SetContent(&contentRect);
    Button* cell = ui::CreateButton(content, "cell", {100, 60}, {0, -40}, ui::ButtonDef());
    RectOf(cell->GetObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
    int clicks = 0;
    cell->AddClickListener([&](Button&) { ++clicks; });
    std::vector<Vec2> changes;
    auto sub = scroll->OnValueChanged().Subscribe([&](Vec2 p) { changes.push_back(p); });
    s.h.Step();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "content starts at the top";

    auto& input = PointerInput::Of(s.engine());
    // The point is taken once, before the press, because the cell moves with the content during
    // the drag.
    Vec2 start = ScreenCenterOf(cell->GetObject());
    input.Press(start);
    input.Move(start + Vec2{0, -100});   // upwards on the screen: content scrolls up
    input.Move(start + Vec2{0, -1000});  // far past the end: stops at the bottom
    // The release is at the point of the last move, so it adds no change. The click is lost
    // because the drag has taken over the press.
    input.Release(start + Vec2{0, -1000});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    // One change per move: the first drag covers 100 of the 400 units, giving 1 - 0.25 = 0.75,
    // with no part of the distance lost to a drag threshold. The second is clamped to 0.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0].y, 1 - 100.0f / 400, 1e-4);

    // Half of the 400 units puts the content 200 up. Setting the position from code notifies
    // subscribers as well, which makes the third change.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentRect.AnchoredPosition().y, 200);
    EXPECT_EQ(changes.size(), 3u);
}

TEST(PointerInputTest, ToggleFlipsOnAPrimaryClickAndShowsItsCheckmarkWhileOn) {
    UiScene s;
    Image* frame = ui::CreateImage(s.canvas, "toggle", {40, 40}, {});
    Image* mark = ui::CreateImage(&frame->GetObject(), "mark", {20, 20}, {});
    auto* toggle = frame->GetObject().AddComponent<Toggle>();
    toggle->SetCheckmark(mark);
    std::vector<bool> changes;
    auto sub = toggle->OnValueChanged().Subscribe([&](bool on) { changes.push_back(on); });
    // The mark is hidden while the toggle is off, before any click has happened.
    EXPECT_FALSE(mark->Enabled());
    ClickButton(s.engine(), &frame->GetObject());
    // If the secondary click flipped the toggle too, it would be off again here.
    ClickButton(s.engine(), &frame->GetObject(), PointerButton::Secondary);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->Enabled());
    // Setting the value it already has raises nothing, and the next call changes it silently. That
    // leaves the primary click as the only notification, while the checkmark still follows the
    // silent change.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_FALSE(mark->Enabled());
}

TEST(PointerInputTest, BackKeyIsSeenDuringOneFrame) {
    UiScene s;
    auto& input = PointerInput::Of(s.engine());
    int raised = 0;
    auto sub = input.OnBackKey().Subscribe([&] { ++raised; });
    // The press waits for the next frame: the flag is down until Step, up for that one frame and
    // cleared by the following Step. Subscribers are called once for it.
    input.PressBackKey();
    EXPECT_FALSE(input.BackKeyPressedThisFrame());
    s.h.Step();
    EXPECT_TRUE(input.BackKeyPressedThisFrame());
    s.h.Step();
    EXPECT_FALSE(input.BackKeyPressedThisFrame());
    EXPECT_EQ(raised, 1);
}

}  // namespace
