// The splash: its timing, a tap during the first fade, a missing clip and the scene it hands over to; the
// logo animator's rest after its intro.
#include <gtest/gtest.h>

#include "client/Intro/IntroManager.h"
#include "client/Intro/LogoAnimator.h"
#include "client/Scenes/IntroScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerInput.h"
#include "platform/testing/TestHarness.h"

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
