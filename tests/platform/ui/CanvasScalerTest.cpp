// Canvas scale for the screens the client meets, and the canvas's size and screen mapping.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Display.h"

using namespace platform;

namespace {

// One screen size and match setting, with the scale expected against a 1366 x 768 reference.
struct ScaleCase {
    Vec2 screen;
    float match;
    float scale;
};

// Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean. For 2048 x 1536
// the ratios are 1.499268 and 2, and the square root of their product is 1.731628; a plain average
// would give 1.749634.
const ScaleCase kScales[] = {
    {{2400, 1080}, 0, 1.756955f}, {{2400, 1080}, 0.5f, 1.571852f}, {{2400, 1080}, 1, 1.40625f},
    {{2048, 1536}, 0, 1.499268f}, {{2048, 1536}, 0.5f, 1.731628f}, {{2048, 1536}, 1, 2.0f},
    {{1280, 1024}, 0, 0.937042f}, {{1280, 1024}, 0.5f, 1.117761f}, {{1280, 1024}, 1, 1.333333f},
    {{1366, 768}, 0.5f, 1.0f},
};

TEST(CanvasScalerTest, BlendsWidthAndHeightScalesInLogSpace) {
    for (const auto& c : kScales) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(ScaleWithScreenSize(c.screen, {1366, 768}, c.match), c.scale, 1e-5);
    }
}

TEST(CanvasScalerTest, CanvasCoversTheScreenInCanvasUnits) {
    platform::testing::UiScene s;
    // With match 1 the height alone decides: 1080 / 768 = 1.40625. The canvas therefore stays 768
    // units high and only its width follows the screen, here to about 1706.67.
    s.canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    Display::Of(s.engine()).SetSize({2400, 1080});
    s.h.Step();
    auto* canvas = s.canvas->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.40625f);
    Vec2 size = RectOf(*s.canvas).Size();
    EXPECT_NEAR(size.x, 2400 / 1.40625f, 1e-3);
    EXPECT_NEAR(size.y, 768, 1e-3);
    // Screen pixels grow downwards from the top-left; canvas units upwards from the bottom-left.
    Vec2 topLeft = canvas->ScreenToWorld({0, 0});
    EXPECT_NEAR(topLeft.y, 768, 1e-3);
    Vec2 back = canvas->WorldToScreen(canvas->ScreenToWorld({1200, 300}));
    EXPECT_NEAR(back.x, 1200, 1e-3);
    EXPECT_NEAR(back.y, 300, 1e-3);
}

}  // namespace
