// The take controller's bonus popup on the stepped clock: a spin that ends with a bonus shows it, one
// without shows nothing, and it goes when betting closes at the next round's 10 s mark.
#include <gtest/gtest.h>

#include "Shell/BonusPopupAnimator.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeCycleFixture.h"
#include "TakeGame/TakeGameController.h"
#include "client/Scenes/EffectsBuilder.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/UiFactory.h"

namespace {

class SmallTakeGame : public TakeGameController {
protected:
    TakeGameSettings BettingSettings() const override { return takecycle::SmallTable(); }
    TakeRoundSettings RoundSettings() const override { return TakeRoundSettings::American(); }
};

class TakeBonusPopup : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::playerCredit = 100;
        gameData::totalGameTime = 60;
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
        h.Register("Game", [this](platform::Scene& scene) {
            platform::Object* canvas = platform::ui::CreateCanvas(scene);
            game = scene.CreateObject("Game")->AddComponent<SmallTakeGame>();
            game->bonusPopup = scenes::BuildBonusPopup(canvas, {0, 40}, nullptr);
        });
    }

    // Enters 7 s before a draw, hands over a lost result with `bonus` and lets the draw's spin end.
    void DrawWith(int bonus) {
        TimeManager::Instance()->SyncClock(1000, 1007, 0);
        h.Load("Game");
        h.Step();
        h.RunFor(2.5);  // past the 5 s mark: the fetch is running
        game->ResultArrived(takecycle::Result(7, 0, bonus));
        h.RunFor(5);  // past the draw
        ASSERT_TRUE(game->Cycle().Spinning());
        game->WheelRotationCompleted();
        h.RunFor(3);
    }
    bool PopupShown() { return game->bonusPopup->popup->GetObject().ActiveInHierarchy(); }

    platform::testing::TestHarness h;
    SmallTakeGame* game = nullptr;
};

TEST_F(TakeBonusPopup, ShownAfterASpinWithABonusAndGoneWhenBettingCloses) {
    DrawWith(3);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(game->bonusPopup->CurrentBonus(), 3);
    ASSERT_TRUE(h.RunUntil([&] { return TimeManager::Instance()->CurrentSecond() == 11; }, 60));
    EXPECT_TRUE(PopupShown());
    h.RunFor(2);  // the 10 s mark and the hide
    EXPECT_FALSE(PopupShown());
}

TEST_F(TakeBonusPopup, NoPopupWithoutABonus) {
    DrawWith(1);
    EXPECT_FALSE(PopupShown());
}

}  // namespace
