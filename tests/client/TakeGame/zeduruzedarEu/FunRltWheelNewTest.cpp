// The single-zero wheel in a small scene on the stepped clock: rest, idle turn, the spin's ends and
// radius, the pocket the ball lands in for every number as drawn on screen, and its two sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Shell/AudioManager.h"
#include "TakeGame/zeduruzedarEu/FunRltWheelNew.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

namespace {

constexpr double kPocket = 360.0 / 37;
constexpr double kFrame = 0.0625;  // exact in binary, so 8 s is exactly 128 frames

class FunRltWheelNewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        silent = backend.get();
        platform::AudioSystem::Of(h.GetEngine()).UseBackend(std::move(backend));
        audio = h.Scenes().Persistent().CreateObject("audio")->AddComponent<AudioManager>();
        audio->roulette_commonWheelRotationSound = Clip("start");
        audio->brownRltWheelEndSound = Clip("end");
        h.Register("Wheel", [this](platform::Scene& s) { Build(s); });
        h.Load("Wheel");
        h.Step(kFrame);
    }

    static platform::AudioClipPtr Clip(std::string name) {
        return platform::AudioClip::FromSamples(std::vector<float>(10, 0), 8000, 1, std::move(name));
    }

    void Build(platform::Scene& scene) {
        platform::Object& holder = *scene.CreateObject("tilt");
        auto* tilt = holder.AddComponent<platform::RectTransform>();
        platform::Object& disc = *holder.CreateChild("wheel");
        auto* wheelRect = disc.AddComponent<platform::RectTransform>();
        platform::Object& pivot = *holder.CreateChild("ballPivot");
        auto* pivotRect = pivot.AddComponent<platform::RectTransform>();
        auto* ballRect = pivot.CreateChild("ball")->AddComponent<platform::RectTransform>();
        wheel = holder.AddComponent<FunRltWheelNew>();
        wheel->wheel = wheelRect;
        wheel->ballPivot = pivotRect;
        wheel->ball = ballRect;
        wheel->tiltHolder = tilt;
        wheel->rotationCompleted = [this] { ++completions; };
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) h.Step(kFrame);
    }

    // The number whose pocket lies under the ball as drawn: the ball's place in the wheel picture's own
    // space, read as an angle from pocket 0 at the top, pockets running clockwise.
    int NumberUnderBall() {
        const platform::Vec2 onWheel = wheel->wheel->InverseTransformPoint(wheel->ball->WorldPosition());
        double clockwise = std::atan2(onWheel.x, onWheel.y) * 180 / std::numbers::pi;
        const long pocket = ((std::lround(clockwise / kPocket) % 37) + 37) % 37;
        return wheel->def.wheelOrder[static_cast<size_t>(pocket)];
    }

    platform::testing::TestHarness h;
    platform::SilentAudioBackend* silent = nullptr;
    AudioManager* audio = nullptr;
    FunRltWheelNew* wheel = nullptr;
    int completions = 0;
};

TEST_F(FunRltWheelNewTest, RestsOnANumberAndIdlesAtTwentyDegreesASecondEvenWhenRestedTwice) {
    EXPECT_FALSE(wheel->ball->GetObject().ActiveSelf());  // hidden until the first rest
    wheel->SetWheelPosition(26);
    EXPECT_DOUBLE_EQ(wheel->Motion().BallAngle(), -36 * kPocket);
    EXPECT_EQ(wheel->Motion().CurrentPocketIndex(), 36);
    EXPECT_TRUE(wheel->ball->GetObject().ActiveSelf());
    EXPECT_EQ(NumberUnderBall(), 26);
    wheel->SetWheelPosition(26);
    Run(1.0);
    EXPECT_NEAR(wheel->Motion().WheelAngle(), -20, 1e-6);
    EXPECT_NEAR(wheel->Motion().BallAngle(), -36 * kPocket - 20, 1e-6);
    EXPECT_EQ(NumberUnderBall(), 26);  // the ball turns with the wheel in its pocket
}

TEST_F(FunRltWheelNewTest, ASpinToZeroFromRestEndsAtItsAnglesAndIdlesOn) {
    wheel->SetWheelPosition(0);
    wheel->SpinToNumber(0);
    EXPECT_FLOAT_EQ(wheel->ball->AnchoredPosition().y, 180);
    wheel->SpinToNumber(5);  // ignored while turning
    Run(4.0);
    EXPECT_GT(wheel->ball->AnchoredPosition().y, 130);
    EXPECT_LT(wheel->ball->AnchoredPosition().y, 180);
    EXPECT_EQ(completions, 0);
    Run(4.0);
    ASSERT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(wheel->Motion().WheelAngle(), -2160);
    EXPECT_DOUBLE_EQ(wheel->Motion().BallAngle(), 3600);
    EXPECT_FLOAT_EQ(wheel->ball->AnchoredPosition().y, 130);
    EXPECT_FALSE(wheel->Motion().IsSpinning());
    Run(0.5);
    EXPECT_NEAR(wheel->Motion().WheelAngle(), -2170, 1e-6);  // idling again
    EXPECT_EQ(NumberUnderBall(), 0);
}

// A round that starts with a spin (no last number to rest on) must not spin an invisible ball.
TEST_F(FunRltWheelNewTest, ASpinBeforeAnyRestShowsTheBall) {
    ASSERT_FALSE(wheel->ball->GetObject().ActiveSelf());
    wheel->SpinToNumber(12);
    EXPECT_TRUE(wheel->ball->GetObject().ActiveSelf());
    Run(8.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(NumberUnderBall(), 12);
}

TEST_F(FunRltWheelNewTest, TheBallLandsInTheDrawnNumbersPocketForEveryNumber) {
    wheel->SetWheelPosition(17);
    Run(0.35);  // some idle turn, so no spin starts from round angles
    for (int n = 0; n <= 36; ++n) {
        wheel->SpinToNumber(n);
        Run(8.0);
        ASSERT_FALSE(wheel->Motion().IsSpinning()) << n;
        EXPECT_EQ(NumberUnderBall(), n);
        Run(0.15);
    }
    EXPECT_EQ(completions, 37);
}

TEST_F(FunRltWheelNewTest, NumbersWithoutAPocketChangeNothing) {
    wheel->SetWheelPosition(10);
    const double ball = wheel->Motion().BallAngle();
    wheel->SetWheelPosition(37);
    wheel->SpinToNumber(-1);
    EXPECT_DOUBLE_EQ(wheel->Motion().BallAngle(), ball);
    EXPECT_FALSE(wheel->Motion().IsSpinning());
}

TEST_F(FunRltWheelNewTest, PlaysTheCommonWheelSoundAtTheStartAndTheEndSoundAtTheStop) {
    wheel->SetWheelPosition(0);
    wheel->SpinToNumber(32);
    ASSERT_EQ(silent->Played().size(), 1u);
    EXPECT_EQ(silent->Played()[0].clip, audio->roulette_commonWheelRotationSound);
    Run(8.0);
    ASSERT_EQ(silent->Played().size(), 2u);
    EXPECT_EQ(silent->Played()[1].clip, audio->brownRltWheelEndSound);
}

}  // namespace
