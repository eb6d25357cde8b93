// The ten-segment wheel games' widgets in the smallest scenes that show their rules: the history cell's
// multiplier, the win popup's amount and hiding, the message's keys and the wheel's reveal.
#include <gtest/gtest.h>

#include "Shell/gameData.h"
#include "SpinGame/S2WPopupMessage.h"
#include "SpinGame/Zadu2VadUdo/D2UZirHistoryItem.h"
#include "SpinGame/Zadu2VadUdo/D2UZirWheelSpinner.h"
#include "SpinGame/Zadu2VadUdo/D2UZirWinPopup.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteShapes.h"

namespace {

using platform::Object;

// Most tests here build a scene on a TestHarness, load it and step once so the widgets can set
// themselves up, then call a widget directly and run the clock past or just short of a timed
// change. The history cell's text is a plain function and needs no scene. Widgets are wired by
// hand through their public fields before the load finishes. The wheel tests share a struct that
// builds the scene and counts the wheel's two callbacks, and the outcome reaches the wheel partly
// by call and partly through the static gameData.
TEST(D2UZirHistoryItem, ShowsTheMultiplierOnlyAboveOne) {
    for (auto [bonus, text] : {std::pair{1, ""}, {2, "2x"}, {50, "50x"}, {0, ""}, {-3, ""}})
        EXPECT_EQ(D2UZirHistoryItem::BonusText(bonus), text) << bonus;
}

TEST(D2UZirWinPopup, ShowsTwoDecimalsAndHidesAfterShrinking) {
    platform::testing::TestHarness h;
    D2UZirWinPopup* popup = nullptr;
    h.Register("s", [&](platform::Scene& s) {
        Object* root = s.CreateObject("root");
        popup = root->AddComponent<D2UZirWinPopup>();
        Object* box = root->CreateChild("popup");
        // The component sits on the root while the box it shows and hides is a child, so hiding
        // deactivates the child and leaves the component's own object alone.
        popup->popup = &platform::RectOf(*box);
        popup->winTxt = box->AddComponent<platform::Text>();
    });
    ASSERT_TRUE(h.Load("s"));
    h.Step();
    // One step after loading the box is hidden, before any ShowPopup.
    EXPECT_FALSE(popup->popup->GetObject().ActiveSelf());
    popup->ShowPopup(12.5f);
    EXPECT_EQ(popup->winTxt->GetText(), "12.50");
    h.RunFor(0.5);
    EXPECT_NEAR(popup->popup->LocalScale().x, 1, 1e-4);
    // A second call on a popup already open replaces the amount, and zero is written out as
    // "0.00", not left blank.
    popup->ShowPopup(0);
    EXPECT_EQ(popup->winTxt->GetText(), "0.00");
    h.RunFor(0.5);
    popup->HidePopup();
    // The box must stay active while it shrinks: it is there 0.2 s after HidePopup and gone by 0.3
    // s.
    h.RunFor(0.2);
    EXPECT_TRUE(popup->popup->GetObject().ActiveSelf()) << "still shrinking";
    h.RunFor(0.1);
    EXPECT_FALSE(popup->popup->GetObject().ActiveSelf());
}

TEST(S2WPopupMessage, TopupHidesAfterItsLastCallAndWaitStays) {
    platform::testing::TestHarness h;
    S2WPopupMessage* popup = nullptr;
    h.Register("s", [&](platform::Scene& s) {
        Object* root = s.CreateObject("root");
        popup = root->AddComponent<S2WPopupMessage>();
        popup->message = root->CreateChild("message");
        popup->message->AddComponent<platform::Image>();
        // Each image gets a different shape, so comparing sprites tells which index a key picked:
        // 4 for "topup", 5 for "wait".
        for (int i = 0; i < 6; ++i) popup->images.push_back(platform::SpriteShapes::Circle(4 + i, {}));
    });
    ASSERT_TRUE(h.Load("s"));
    h.Step();
    auto shown = [&] { return popup->message->ActiveSelf(); };
    auto sprite = [&] { return popup->message->GetComponent<platform::Image>()->GetSprite(); };
    popup->showMessage("topup");
    EXPECT_EQ(sprite(), popup->images[4]);
    h.RunFor(1.0);
    popup->showMessage("topup");
    // This is 2.2 s after the first call. The message is gone 1.6 s after the second, so a hide
    // still pending from the first call would have fired by now; the second call has to replace
    // it.
    h.RunFor(1.2);
    EXPECT_TRUE(shown()) << "1.2 s after the second call";
    h.RunFor(0.4);
    EXPECT_FALSE(shown());

    popup->showMessage("wait");
    EXPECT_EQ(sprite(), popup->images[5]);
    h.RunFor(3);
    EXPECT_TRUE(shown()) << "wait stays";
    popup->hideMessage();
    // hideMessage works at once, with no frame in between.
    EXPECT_FALSE(shown());
}

// A wheel with its reveal objects, told what the game hears.
struct WheelScene {
    platform::testing::TestHarness h;
    D2UZirWheelSpinner* wheel = nullptr;
    // Calls of WheelRotationCompleted and closeThisGame; a spin that ends well raises the first,
    // one without a result the second.
    int completed = 0, closed = 0;

    // The scene lambda and both callbacks capture this, so the struct has to stay where it was
    // built. The pointers are filled during Load, and the extra step lets the wheel start before a
    // test touches it.
    WheelScene() {
        h.Register("s", [this](platform::Scene& s) {
            Object* root = s.CreateObject("wheel");
            wheel = root->AddComponent<D2UZirWheelSpinner>();
            wheel->BonusAnim = root->CreateChild("anim");
            Object* bonus = s.CreateObject("bonus");
            wheel->FinalBonus = bonus->AddComponent<platform::Image>();
            wheel->RectFinalBonus = &platform::RectOf(*bonus);
            Object* number = s.CreateObject("number");
            wheel->FinalWinNoTxt = number->AddComponent<platform::Text>();
            wheel->RectFinalWinNoTxt = &platform::RectOf(*number);
            // Eleven pictures, 0 to 10, so a bonus is used directly as the index and 10 is the
            // last that has one.
            for (int i = 0; i <= 10; ++i)
                wheel->bonusSprites.push_back(platform::SpriteShapes::Circle(4 + i, {}));
            wheel->WheelRotationCompleted = [this] { ++completed; };
            wheel->closeThisGame = [this] { ++closed; };
        });
        h.Load("s");
        h.Step();
    }
};

TEST(D2UZirWheelSpinner, RevealsTheNumberAndTheBonusPictureUpToTen) {
    // 1 and 10 have pictures; 12 lies past the list and -1 before it, and both must leave the
    // picture hidden while the number still shows.
    for (auto [bonus, picture] : {std::pair{1, true}, {10, true}, {12, false}, {-1, false}}) {
        WheelScene w;
        w.wheel->setWheelPosition(3);
        w.wheel->StartSpin();
        EXPECT_TRUE(w.wheel->BonusAnim->ActiveSelf());
        w.h.RunFor(1);
        w.wheel->StartSpin();  // ignored: the spin goes on
        // ReceiveServerResult takes only the number, so the bonus reaches the wheel through
        // gameData and is stored before the call.
        gameData::winNumber = 6;
        gameData::bonus = bonus;
        w.wheel->ReceiveServerResult(6);
        w.h.RunFor(8.1);
        ASSERT_EQ(w.completed, 1) << bonus;
        EXPECT_FALSE(w.wheel->BonusAnim->ActiveSelf());
        // Ten segments of 36 degrees put number 6 at 6 * 36 = 216, the same direction as -144.
        EXPECT_NEAR(w.wheel->wheel->Rotation(), 216 - 360, 1e-3) << "number 6 under the pointer";
        EXPECT_EQ(w.wheel->FinalWinNoTxt->GetText(), "6");
        EXPECT_EQ(w.wheel->FinalBonus->GetObject().ActiveSelf(), picture) << bonus;
        if (picture) {
            EXPECT_EQ(w.wheel->FinalBonus->GetSprite(), w.wheel->bonusSprites[bonus]);
        }
        w.h.RunFor(1);
        EXPECT_NEAR(w.wheel->RectFinalBonus->LocalScale().x, 0.55, 1e-3);
        EXPECT_NEAR(w.wheel->RectFinalWinNoTxt->LocalScale().x, 1, 1e-3);
        // Clears the reveal for the next round: picture hidden, text empty, and the scale back
        // from 0.55 to 1.
        w.wheel->RePositionBonusAndWinPos();
        EXPECT_FALSE(w.wheel->FinalBonus->GetObject().ActiveSelf());
        EXPECT_EQ(w.wheel->FinalWinNoTxt->GetText(), "");
        EXPECT_NEAR(w.wheel->RectFinalBonus->LocalScale().x, 1, 1e-6);
    }
}

TEST(D2UZirWheelSpinner, ClosesTheGameWhenNoNumberCame) {
    WheelScene w;
    w.wheel->StartSpin();
    // No result is ever handed over, so the wheel gives up within 5.6 s: it closes the game once
    // and never reports a completed rotation.
    w.h.RunFor(5.6);
    EXPECT_EQ(w.closed, 1);
    EXPECT_EQ(w.completed, 0);
    EXPECT_TRUE(w.h.Log().Contains("No result"));
}

}  // namespace
