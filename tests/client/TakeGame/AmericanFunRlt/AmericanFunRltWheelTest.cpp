// The double-zero wheel: resting and spinning angles, and on the drawn scene the pocket under the ball
// read from the pocket's own label after a spin to every number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TakeGame/AmericanFunRlt/RouletteControllerAmerican.h"
#include "TakeGame/AmericanFunRlt/RouletteSpin.h"
#include "client/Art/RouletteWheelArt.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/UiFactory.h"

namespace {

using platform::testing::TestHarness;

// The angle arithmetic is tested on its own first, then a controller is run on a drawn disc with a
// ball on a pivot. One pocket spans 360 / 38, about 9.47 degrees, and the ball turns against the
// wheel, so its angles go negative. Angles are kept unwrapped and build up from spin to spin. The
// drawn labels give a second reading of the result that does not rely on the controller's own
// arithmetic.
constexpr float kPocket = 360.0f / 38;

class AmericanWheel : public ::testing::Test {
protected:
    void SetUp() override {
        h.Register("Wheel", [this](platform::Scene& scene) {
            platform::Object* canvas = platform::ui::CreateCanvas(scene);
            platform::Object* tilt = platform::ui::CreateElement(canvas, "Tilt", {320, 320});
            // The controller comes first because the disc is drawn from its wheelOrder, which
            // keeps the printed labels and the computed pockets in step.
            wheel = scene.CreateObject("Controller")->AddComponent<RouletteControllerAmerican>();
            platform::Object* disc =
                art::BuildRouletteWheel(tilt, {.wheelOrder = wheel->wheelOrder, .diameter = 320}, &labels);
            // The ball is a child of the pivot, so turning the pivot carries it round. Pivot and
            // disc both hang under the tilt, whose space serves for measuring.
            platform::Object* pivot = platform::ui::CreateElement(tilt, "BallPivot", {1, 1});
            ball = platform::ui::CreateElement(pivot, "Ball", {12, 12});
            wheel->tilt = &platform::RectOf(*tilt);
            wheel->wheel = &platform::RectOf(*disc);
            wheel->ballPivot = &platform::RectOf(*pivot);
            wheel->ball = &platform::RectOf(*ball);
        });
        h.Load("Wheel");
        h.Step();
    }

    // The text of the pocket label nearest the ball, measured on the wheel's face (before its tilt
    // shortens it, which would bring a neighbour's label closer on the screen).
    std::string LabelUnderBall() const {
        const platform::RectTransform& face = *wheel->tilt;
        const platform::Vec2 at = face.InverseTransformPoint(platform::RectOf(*ball).WorldPosition());
        float best = std::numeric_limits<float>::max();
        std::string text;
        for (platform::Text* label : labels) {
            const platform::Vec2 d =
                face.InverseTransformPoint(platform::RectOf(label->GetObject()).WorldPosition()) - at;
            // Squared distances order the labels just as well as real ones, with no root needed.
            if (d.x * d.x + d.y * d.y < best) {
                best = d.x * d.x + d.y * d.y;
                text = label->GetText();
            }
        }
        return text;
    }

    TestHarness h;
    RouletteControllerAmerican* wheel = nullptr;
    platform::Object* ball = nullptr;
    std::vector<platform::Text*> labels;
};

TEST(RouletteSpin, EndAnglesFromRest) {
    // Seven turns of the wheel make 7 * 360 = 2520 and ten of the ball -3600; pocket 0 adds
    // nothing to either.
    const RouletteSpinAngles zero = RouletteSpin::To(0, 38, 0, 0, 7, 10);
    EXPECT_FLOAT_EQ(zero.wheelEnd, 2520);
    EXPECT_FLOAT_EQ(zero.ballEnd, -3600);
    const RouletteSpinAngles next = RouletteSpin::To(1, 38, 0, 0, 7, 10);  // 28 lies in pocket 1
    EXPECT_FLOAT_EQ(next.wheelEnd, 2520);
    // The first argument is a pocket, not a number: pocket 1 moves the ball one pocket further in
    // its own direction.
    EXPECT_NEAR(next.ballEnd, -3600 - kPocket, 1e-3);
    // From a ball already turned, it still ends below its start, by at least its own ten turns.
    const RouletteSpinAngles later = RouletteSpin::To(5, 38, 2520, -3600 - kPocket, 7, 10);
    EXPECT_LT(later.ballEnd, -3600 - kPocket - 3600);
    // Reading the pocket back from the two end angles must give the one asked for, even when the
    // spin starts from turned positions.
    EXPECT_EQ(RouletteSpin::PocketUnderBall(later.wheelEnd, later.ballEnd, 38), 5);
}

TEST(RouletteSpin, TheCurveEasesBothEndsAndHoldsOutsideTheSpin) {
    const RouletteSpinAngles s{0, 2520, 0, -3600};
    const platform::AnimationCurve curve;
    // A time before the start gives the start angle, and one past the end, as with 9 of 8 s below,
    // the end angle.
    EXPECT_FLOAT_EQ(RouletteSpin::WheelAt(s, curve, -1, 8), 0);
    EXPECT_FLOAT_EQ(RouletteSpin::WheelAt(s, curve, 4, 8), 1260);
    // A quarter of the way the eased share is 3 * 0.0625 - 2 * 0.015625 = 0.15625, so the wheel
    // has turned about 394 degrees and not the 630 of an even pace.
    EXPECT_NEAR(RouletteSpin::WheelAt(s, curve, 2, 8), 2520 * (3 * 0.0625f - 2 * 0.015625f), 0.01);
    EXPECT_FLOAT_EQ(RouletteSpin::BallAt(s, curve, 9, 8), -3600);
}

TEST_F(AmericanWheel, RestsOnANumberAndIgnoresOnesItHasNot) {
    wheel->SetWheelPosition(37);
    // 37 stands for double zero, which lies in pocket 19: 19 * 360 / 38 = 180, negative in the
    // ball's direction.
    EXPECT_FLOAT_EQ(wheel->ballAngle, -180);
    EXPECT_EQ(wheel->currentPocketIndex, 19);
    EXPECT_EQ(LabelUnderBall(), "00");
    wheel->SetWheelPosition(0);
    EXPECT_FLOAT_EQ(wheel->ballAngle, 0);
    EXPECT_EQ(LabelUnderBall(), "0");
    // Neither 38 nor -1 has a pocket, so the ball stays on 0 and no spin starts.
    wheel->SetWheelPosition(38);
    wheel->SpinToNumber(-1);
    EXPECT_FLOAT_EQ(wheel->ballAngle, 0);
    EXPECT_FALSE(wheel->isSpinning);
}

TEST_F(AmericanWheel, ASpinEndsOnItsAnglesAndASecondSpinMeanwhileIsIgnored) {
    wheel->SpinToNumber(0);
    h.RunFor(1);
    wheel->SpinToNumber(28);
    EXPECT_TRUE(wheel->isSpinning);
    h.RunFor(7.2);
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 2520);
    // Had the call for 28 been taken, the ball would have ended one pocket further, near -3609.5.
    EXPECT_FLOAT_EQ(wheel->ballAngle, -3600);
    EXPECT_FLOAT_EQ(wheel->wheel->Rotation(), 2520);
    EXPECT_EQ(LabelUnderBall(), "0");
}

TEST_F(AmericanWheel, ThePocketUnderTheBallReadsEveryNumberSpunTo) {
    for (int n = 0; n <= 37; ++n) {
        // Each spin starts from where the last one stopped, so the loop also covers starting
        // angles that keep growing.
        wheel->SpinToNumber(n);
        h.RunFor(8.2, 30);
        ASSERT_FALSE(wheel->isSpinning) << n;
        EXPECT_EQ(LabelUnderBall(), n == 37 ? "00" : std::to_string(n)) << "spun to " << n;
        // Checks the controller's own reading against the number, beside the label found by
        // distance on the drawn wheel.
        EXPECT_EQ(wheel->NumberUnderBall(), n);
    }
}

}  // namespace
