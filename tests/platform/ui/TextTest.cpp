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

TEST(TextTest, BestFitShrinksTheFontUntilTheLinesFitTheBoxAndStopsAtItsFloor) {
    UiScene s;
    // At 20 a line holds one 5-letter word (55 units; two need 121): four lines of 23.4 overflow 50 units.
    // At 16 two words fit a line (96.8) and the two lines (37.4) fit the box.
    Text* t = ui::CreateText(s.canvas, "t", "alpha bravo delta gamma", 20, {100, 50}, {});
    EXPECT_EQ(t->Lines().size(), 4u);
    EXPECT_FLOAT_EQ(t->DrawnFontSize(), 20) << "no fit asked for";
    t->SetBestFit(8);
    const float size = t->DrawnFontSize();
    EXPECT_FLOAT_EQ(size, 16);
    EXPECT_EQ(t->Lines().size(), 2u);
    EXPECT_LE(t->PreferredHeight(), 50);
    EXPECT_FLOAT_EQ(t->LineHeight(), size * 1.17f);

    t->SetText("ok");
    EXPECT_FLOAT_EQ(t->DrawnFontSize(), 20) << "a short text keeps the full size";
    t->SetText(std::string(400, 'x') + " y");
    EXPECT_FLOAT_EQ(t->DrawnFontSize(), 8) << "never below the floor";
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
