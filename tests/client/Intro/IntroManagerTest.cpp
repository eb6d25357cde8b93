// The splash: its timing, a tap during the first fade, a missing clip and the scene it hands over to; the
// logo animator's rest after its intro.
#include <gtest/gtest.h>

#include <cmath>

#include "client/Intro/IntroManager.h"
#include "client/Intro/LogoAnimator.h"
#include "client/Intro/LogoAnimator1.h"
#include "client/Scenes/IntroScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerInput.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

class IntroManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<SilentAudioBackend>();
        silent = backend.get();
        AudioSystem::Of(h.GetEngine()).UseBackend(std::move(backend));
        h.Register("Intro", scenes::BuildIntroScene);
        h.Register("Loading", [](Scene&) {});
        h.Load("Intro");
        intro = h.FindComponent<IntroManager>("Canvas/IntroManager");
        ASSERT_TRUE(intro);
    }
    float FadeAlpha() { return h.FindComponent<Image>("Canvas/Fade")->Alpha(); }
    float LogoAlpha() { return h.FindComponent<CanvasGroup>("Canvas/CameraView/Logo")->Alpha(); }
    // Seconds of game time until the next scene is loaded.
    double RunToNextScene() {
        double start = h.GetEngine().Clock().Time();
        EXPECT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Loading"; }, 10));
        return h.GetEngine().Clock().Time() - start;
    }

    platform::testing::TestHarness h;
    SilentAudioBackend* silent = nullptr;
    IntroManager* intro = nullptr;
};

TEST_F(IntroManagerTest, ATapDuringTheFirstFadeKeepsTheFadeButSkipsLogoAndHold) {
    h.RunFor(0.3);
    PointerInput::Of(h.GetEngine()).Click({100, 100});
    h.RunFor(0.55);
    EXPECT_GT(FadeAlpha(), 0.1f);  // the fade-in goes on to its end
    EXPECT_TRUE(intro->skip);
    h.RunFor(0.2);
    EXPECT_EQ(LogoAlpha(), 0);      // no logo animation
    EXPECT_GT(FadeAlpha(), 0.05f);  // already fading out: no hold
    EXPECT_NEAR(RunToNextScene() + 1.05, 2, 0.05);
    EXPECT_EQ(silent->Played().size(), 3u);  // the clips still play
}

TEST_F(IntroManagerTest, AFullRunWithAMissingClipTakesSevenAndAHalfSeconds) {
    intro->shineClip = nullptr;
    h.RunFor(1.05);
    EXPECT_EQ(FadeAlpha(), 0);
    h.RunFor(2.5);
    EXPECT_EQ(LogoAlpha(), 1);
    EXPECT_EQ(intro->mainCamera->Position().z, -10);
    EXPECT_EQ(FadeAlpha(), 0);  // holding
    EXPECT_NEAR(RunToNextScene() + 3.55, 7.5, 0.05);
    EXPECT_EQ(silent->Played().size(), 2u);
    EXPECT_FALSE(h.Log().Contains("rror"));
}

TEST_F(IntroManagerTest, TheSplashLogosEmblemAndNameCarryTheLogoAnimators) {
    auto* emblem = h.FindComponent<LogoAnimator>("Canvas/CameraView/Logo/Emblem");
    auto* name = h.FindComponent<LogoAnimator1>("Canvas/CameraView/Logo/Name");
    ASSERT_TRUE(emblem && name);
    h.RunFor(2.2);
    EXPECT_TRUE(emblem->introFinished);
    EXPECT_TRUE(name->introFinished);
    EXPECT_EQ(emblem->canvasGroup->Alpha(), 1);
}

// Fades and grows in by the smooth step, keeps the scale it ended at, then pulses and floats by the game
// clock from whatever phase that gives (no rest, no blend).
TEST(LogoAnimator1, IntroThenPulseAndFloatByTheGameClock) {
    platform::testing::TestHarness h;
    h.Register("Logo", [](Scene&) {});
    h.Load("Logo");
    h.RunFor(3);  // the game clock is already running when the logo appears
    Object* logo =
        ui::CreateElement(ui::CreateCanvas(*h.Scenes().ActiveScene()), "Logo", {100, 100}, {5, 10});
    auto* group = logo->AddComponent<CanvasGroup>();
    auto* animator = logo->AddComponent<LogoAnimator1>();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(RectOf(*logo).LocalScale().x, 0.85f);
    const double start = h.GetEngine().Clock().Time();
    ASSERT_TRUE(h.RunUntil([&] { return h.GetEngine().Clock().Time() - start >= 1.0 - 1e-9; }, 2));
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);  // s = SmoothStep(0.5)
    EXPECT_NEAR(RectOf(*logo).LocalScale().x, 0.925f, 0.005f);
    ASSERT_TRUE(h.RunUntil([&] { return animator->introFinished; }, 2));
    EXPECT_EQ(animator->baseScale, (Vec2{1, 1}));
    h.Step();
    const auto t = static_cast<float>(h.GetEngine().Clock().Time());
    EXPECT_NEAR(RectOf(*logo).LocalScale().x, 1 + 0.02f * std::sin(2 * t), 1e-5f);
    EXPECT_NEAR(RectOf(*logo).AnchoredPosition().y, 10 + 8 * std::sin(1.2f * t), 1e-4f);
    EXPECT_EQ(RectOf(*logo).AnchoredPosition().x, 5);
    animator->enablePulse = false;  // the scale then stays where the pulse left it
    const float held = RectOf(*logo).LocalScale().x;
    h.RunFor(0.3);
    EXPECT_EQ(RectOf(*logo).LocalScale().x, held);
    EXPECT_NE(RectOf(*logo).AnchoredPosition().y, 10 + 8 * std::sin(1.2f * t)) << "the float goes on";
}

TEST(LogoAnimator, WithoutPulseOrFloatItRestsAtTheFinalScaleAndPlace) {
    LogoAnimator animator;
    animator.finalScale = {1, 1};
    animator.startPosition = {10, 20};
    animator.enablePulse = false;
    animator.enableFloat = false;
    for (double t : {0.0, 0.5, 3.0, 60.0}) {
        LogoPose pose = animator.IdlePose(t);
        EXPECT_EQ(pose.scale, 1) << t;
        EXPECT_EQ(pose.position, (Vec2{10, 20})) << t;
    }
    animator.enablePulse = animator.enableFloat = true;
    EXPECT_EQ(animator.IdlePose(0.25).position.y, 20);  // the motion grows in from nothing
    EXPECT_NE(animator.IdlePose(2).position.y, 20);
}

}  // namespace
