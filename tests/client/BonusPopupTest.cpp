// The bonus popup and the confetti on the stepped clock: the moments of the entrance, opening and idle
// loop, a hide in the middle of the entrance, and the rain's count, fade and end.
#include <gtest/gtest.h>

#include "BonusPopupAnimator.h"
#include "client/Scenes/EffectsBuilder.h"
#include "gameData.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/UiFactory.h"
#include "popperEffect.h"

namespace {

// Builds the popup and the confetti on one canvas and moves the engine clock to chosen moments to
// read scale, position, label and visible parts. Times count from the ShowBonus or Play call, kept
// as t0. The clock moves in steps, so a change is checked shortly before and shortly after its
// moment. The popup holds the confetti effect and starts it itself for the top bonus, while other
// tests play the effect directly.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        // The builder fills the three pointers when the scene is loaded, and they are null until
        // then. The confetti comes before the popup because the popup is handed a pointer to it.
        h_.Register("Game", [this](platform::Scene& scene) {
            canvas_ = platform::ui::CreateCanvas(scene);
            popper_ = scenes::BuildConfetti(canvas_);
            popup_ = scenes::BuildBonusPopup(canvas_, {0, 40}, popper_);
        });
        h_.Load("Game");
        h_.Step();
    }
    // Runs until `seconds` after the moment `since` (in game time).
    void RunUntil(double since, double seconds) {
        while (h_.GetEngine().Clock().Time() < since + seconds - 1e-9) h_.Step();
    }
    double Now() { return h_.GetEngine().Clock().Time(); }
    platform::RectTransform& Popup() { return *popup_->popup; }
    bool Shown() { return Popup().GetObject().ActiveInHierarchy(); }
    bool Exploding() { return popup_->explosion->ActiveSelf(); }
    std::string Label() { return popup_->bonusTxt->GetText(); }
    size_t ConfettiObjects() {
        size_t n = 0;
        // A piece being destroyed can still be in the child list, so it is left out to match the
        // effect's own count.
        for (auto* child : canvas_->Children()) n += child->Name() == "Confetti" && !child->IsDestroying();
        return n;
    }

    platform::testing::TestHarness h_;
    platform::Object* canvas_ = nullptr;
    popperEffect* popper_ = nullptr;
    BonusPopupAnimator* popup_ = nullptr;
};

TEST_F(EffectsTest, HiddenUntilShown) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Exploding());
    EXPECT_EQ(Label(), "");
}

TEST_F(EffectsTest, TheBoxOpensAtOneSecondAndTheIdleLoopStartsAtOnePointSevenFive) {
    const double t0 = Now();
    popup_->ShowBonus(2);
    h_.Step();
    EXPECT_TRUE(Shown());
    // The tolerance is wide because one step of the growth has already run.
    EXPECT_NEAR(Popup().LocalScale().x, 0.6f, 0.1f);
    EXPECT_TRUE(popup_->ClosedBox->Enabled());
    EXPECT_FALSE(popup_->OpenBox->Enabled());

    RunUntil(t0, 0.84);
    EXPECT_FALSE(Exploding());
    RunUntil(t0, 0.9);
    EXPECT_TRUE(Exploding());
    EXPECT_NEAR(Popup().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(Label(), "");
    // Together with the check at 1.02 this pins the opening to one second: still closed here, open
    // with its label there.
    RunUntil(t0, 0.98);
    EXPECT_TRUE(popup_->ClosedBox->Enabled());

    RunUntil(t0, 1.02);
    EXPECT_EQ(Label(), "2X");
    EXPECT_TRUE(popup_->OpenBox->Enabled());
    EXPECT_FALSE(popup_->ClosedBox->Enabled());
    EXPECT_LT(popup_->OpenBox->Rect().LocalScale().x, 0.9f) << "grows from 0.7";
    RunUntil(t0, 1.72);
    EXPECT_TRUE(Exploding());
    EXPECT_NEAR(popup_->OpenBox->Rect().LocalScale().x, 1.0f, 1e-3f);

    RunUntil(t0, 1.78);
    EXPECT_FALSE(Exploding());
    // One idle cycle takes 3 s. The popup rises from its built height of 40 to 45 at the middle,
    // is back at 40 after 3 s and is up again at 4.5 s.
    RunUntil(t0, 1.75 + 1.5);
    EXPECT_NEAR(Popup().AnchoredPosition().y, 45.0f, 0.05f);
    EXPECT_NEAR(Popup().LocalScale().x, 1.015f, 1e-3f);
    RunUntil(t0, 1.75 + 3.0);
    EXPECT_NEAR(Popup().AnchoredPosition().y, 40.0f, 0.05f);
    RunUntil(t0, 1.75 + 4.5);
    EXPECT_NEAR(Popup().AnchoredPosition().y, 45.0f, 0.05f) << "the loop starts over";
    EXPECT_EQ(popper_->PieceCount(), 0u);
}

TEST_F(EffectsTest, TheTopBonusRainsConfettiOnlyWithAWin) {
    struct Case {
        int bonus;
        double win;
    };
    // One popup goes through all three rounds, and only a bonus of 50 with a win above 0 may rain.
    for (Case c : {Case{50, 0}, Case{50, 12.5}, Case{10, 12.5}}) {
        gameData::winAmount = c.win;
        const double t0 = Now();
        popup_->ShowBonus(c.bonus);
        RunUntil(t0, 1.73);
        EXPECT_EQ(popper_->PieceCount(), 0u);
        RunUntil(t0, 1.9);
        EXPECT_EQ(Label(), std::to_string(c.bonus) + "X");
        EXPECT_EQ(popper_->PieceCount() > 0, c.bonus == 50 && c.win > 0) << c.bonus << " " << c.win;
        popup_->HideBonus();
        // The rain and its last pieces need less than 10 s, so after 12 s the next round starts
        // from a count of 0.
        RunUntil(Now(), 12);
    }
}

TEST_F(EffectsTest, AHideInTheEntranceShrinksFromWhereItIsAndNeverOpens) {
    const double t0 = Now();
    popup_->ShowBonus(7);
    RunUntil(t0, 0.3);
    const float midway = Popup().LocalScale().x;
    ASSERT_GT(midway, 0.8f);
    popup_->HideBonus();
    h_.Step();
    // The shrinking has to start at the scale reached so far; a jump to full size first would miss
    // this narrow range.
    EXPECT_NEAR(Popup().LocalScale().x, midway, 0.03f);
    // The hide takes about a quarter of a second: still shown after 0.22 s, gone after 0.26 s.
    RunUntil(t0, 0.3 + 0.22);
    EXPECT_TRUE(Shown());
    RunUntil(t0, 0.3 + 0.26);
    EXPECT_FALSE(Shown());
    // Scale and height are back at their resting values once hidden, so the next entrance doesn't
    // start from a shrunken popup.
    EXPECT_EQ(Popup().LocalScale().x, 1.0f);
    EXPECT_EQ(Popup().AnchoredPosition().y, 40.0f);
    // By 3 s the explosion and the opening would both have come, so this shows that the hide
    // cancelled the pending steps.
    RunUntil(t0, 3);
    EXPECT_FALSE(Exploding());
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(Shown());
}

TEST_F(EffectsTest, ShowingAgainRestartsFromTheEntrance) {
    const double t0 = Now();
    popup_->ShowBonus(2);
    RunUntil(t0, 2.5);
    // The second call comes during the idle loop. It must clear the "2X" label, close the box and
    // count its own second before "4X" appears.
    popup_->ShowBonus(4);
    h_.Step();
    EXPECT_EQ(Label(), "");
    EXPECT_TRUE(popup_->ClosedBox->Enabled());
    EXPECT_NEAR(Popup().LocalScale().x, 0.6f, 0.1f);
    RunUntil(t0, 2.5 + 1.05);
    EXPECT_EQ(Label(), "4X");
}

TEST_F(EffectsTest, ConfettiRainsAboutOneHundredSeventyFivePiecesThatFadeAndEnd) {
    const double t0 = Now();
    popper_->Play();
    RunUntil(t0, 2.6);
    EXPECT_NEAR(static_cast<double>(popper_->PieceCount()), 175, 3);
    EXPECT_EQ(ConfettiObjects(), popper_->PieceCount());
    // No piece is old enough to go at 3.5 s, so the number of objects still equals the full rain.
    // By 6.8 s some have gone and others are fading, and by 9.6 s none is left.
    RunUntil(t0, 3.5);
    const size_t afterRain = ConfettiObjects();
    EXPECT_EQ(afterRain, popper_->PieceCount()) << "no piece lives less than 4 s";

    float lowestAlpha = 1;
    RunUntil(t0, 6.8);
    for (auto* child : canvas_->Children())
        if (child->Name() == "Confetti")
            lowestAlpha = std::min(lowestAlpha, child->GetComponent<platform::Image>()->Alpha());
    EXPECT_LT(lowestAlpha, 0.9f) << "some pieces are in their last fifth";
    EXPECT_LT(ConfettiObjects(), afterRain);

    RunUntil(t0, 2.5 + 7.1);
    EXPECT_EQ(ConfettiObjects(), 0u);
    EXPECT_EQ(popper_->PieceCount(), 0u);
}

TEST_F(EffectsTest, PlayingAgainClearsTheFirstRainsPieces) {
    const double t0 = Now();
    popper_->Play();
    RunUntil(t0, 1.0);
    ASSERT_GT(popper_->PieceCount(), 60u);
    popper_->Play();
    h_.Step();
    // Only what the new rain dropped in its first step may remain; the 60 or more from before must
    // be gone.
    EXPECT_LE(ConfettiObjects(), 3u);
    RunUntil(t0, 1.0 + 2.6);
    // A full second rain gives about 175 again. Leftovers of the first would push the count past
    // the tolerance.
    EXPECT_NEAR(static_cast<double>(ConfettiObjects()), 175, 3);
}

TEST(PopperEffect, WithoutACanvasItWarnsAndDoesNothing) {
    // The fixture always builds a canvas, so this test uses its own harness and adds the effect to
    // a bare object.
    platform::testing::TestHarness h;
    popperEffect* popper = nullptr;
    h.Register("Game", [&](platform::Scene& scene) {
        popper = scene.CreateObject("Popper")->AddComponent<popperEffect>();
    });
    h.Load("Game");
    popper->Play();
    h.Step();
    EXPECT_TRUE(h.Log().Contains("FullScreenConfetti: Canvas is not assigned."));
    EXPECT_EQ(popper->PieceCount(), 0u);
}

}  // namespace
