// Easing curves as a table: both ends and a known midpoint, the name look-up, and the flat-ended curve.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

using namespace platform;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

// Midpoints from the closed forms; Back uses the overshoot 1.70158.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
        // Outside [0, 1] the curve holds its ends.
        EXPECT_NEAR(EaseValue(c.ease, -0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 1.5f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, NamesFindTheirCurveAndAnUnknownNameFallsBackToLinearWithAWarning) {
    for (const auto& c : kCases) EXPECT_EQ(EaseByName(EaseName(c.ease)), c.ease) << EaseName(c.ease);
    LogCapture log;
    EXPECT_EQ(EaseByName("OutBounc"), Ease::Linear);
    EXPECT_EQ(EaseByName("outback"), Ease::Linear);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("OutBounc"));
}

TEST(EaseTest, TheEaseInOutCurveIsFlatAtBothEnds) {
    const struct {
        float t, value;
    } rows[] = {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}, {2, 1}};
    AnimationCurve byDefault;
    for (const auto& r : rows) {
        EXPECT_FLOAT_EQ(EaseInOutCurve(r.t), r.value) << r.t;
        EXPECT_FLOAT_EQ(byDefault.Evaluate(r.t), r.value) << r.t;
    }
    // Zero slope at the ends: a small step from either end moves the value by far less than the step.
    EXPECT_LT(EaseInOutCurve(0.01f), 0.001f);
    EXPECT_GT(EaseInOutCurve(0.99f), 0.999f);
    EXPECT_FLOAT_EQ(AnimationCurve(Ease::OutQuad).Evaluate(0.5f), 0.75f);
}

}  // namespace
