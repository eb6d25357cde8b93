// Text layout with the deterministic estimate: preferred width, wrapping at the rectangle's width, line
// breaks, and the renderer's real font taking over the measuring while it exists.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

using namespace platform;
using platform::testing::UiScene;

namespace {

TEST(TextTest, WrapsAtTheRectangleWidthAndAtLineBreaks) {
    UiScene s;
    Text* t = ui::CreateText(s.canvas, "t", "one two three\nfour", 20, {130, 100}, {});
    // 11 units a character: "one two" (77) fits in 130, "one two three" (143) does not.
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 143);
    std::vector<std::string> lines;
    for (auto& l : t->Lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 3 * 20 * 1.17f);

    t->SetWrap(false);
    EXPECT_EQ(t->Lines().size(), 2u);
    t->SetText("");
    EXPECT_EQ(t->Lines().size(), 1u);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 0);
}

TEST(TextTest, RendererMeasuresWithTheRealFontWhileItLives) {
    UiScene s;
    Text* t = ui::CreateText(s.canvas, "t", "iiii", 20, {300, 40}, {});
    float estimated = t->PreferredWidth();
    {
        auto renderer = Renderer::Create(s.engine(), {.headless = true});
        ASSERT_TRUE(renderer);
        float measured = t->PreferredWidth();
        EXPECT_GT(measured, 0);
        EXPECT_LT(measured, estimated) << "narrow letters measure narrower than the estimate";
    }
    EXPECT_FLOAT_EQ(t->PreferredWidth(), estimated);
}

}  // namespace
