// Headless drawing: draw order follows sibling order, fills cover the right part of an image, the
// shortcuts (a background drawn as the clear, a stretched sprite drawn from a copy at its size, opaque
// pictures without blending, a line of digits glyph by glyph) draw what the plain path draws, and the gallery
// draws and saves as a PNG.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "../ui/UiScene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Text.h"

using namespace platform;
using platform::testing::UiScene;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

struct Drawn : UiScene {
    std::unique_ptr<Renderer> renderer = Renderer::Create(engine(), {.headless = true});
    // Screen pixel at a canvas world point.
    Color At(float x, float y) {
        auto capture = renderer->CaptureFrame();
        return capture.At(static_cast<int>(x), static_cast<int>(768 - y));
    }
};

int WorstDifference(const FrameCapture& a, const FrameCapture& b) {
    if (a.rgba.size() != b.rgba.size()) return 255;
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
    return worst;
}

TEST(RendererTest, LaterSiblingsDrawOnTop) {
    Drawn s;
    ASSERT_TRUE(s.renderer);
    Object* a = s.Box(s.canvas, "a", 100, 100, 200, 100);
    a->AddComponent<Image>(nullptr, kRed);
    Object* b = s.Box(s.canvas, "b", 200, 100, 200, 100);
    b->AddComponent<Image>(nullptr, kBlue);
    s.h.Step();
    EXPECT_EQ(s.At(250, 150), kBlue);
    EXPECT_EQ(s.At(150, 150), kRed);
    a->SetAsLastSibling();
    s.h.Step();
    EXPECT_EQ(s.At(250, 150), kRed);
}

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 filled, empty;  // points in the 200 x 200 image, from its bottom-left
};

const FillCase kFills[] = {
    {"horizontal from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, {50, 100}, {150, 100}},
    {"horizontal from the right",
     FillMethod::Horizontal,
     FillOrigin::Right,
     true,
     0.3f,
     {180, 100},
     {100, 100}},
    {"vertical from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.4f, {100, 40}, {100, 120}},
    {"radial from the top, clockwise",
     FillMethod::Radial360,
     FillOrigin::RadialTop,
     true,
     0.25f,
     {150, 150},
     {50, 150}},
    {"radial from the top, counter-clockwise",
     FillMethod::Radial360,
     FillOrigin::RadialTop,
     false,
     0.25f,
     {50, 150},
     {150, 150}},
    {"radial three quarters", FillMethod::Radial360, FillOrigin::RadialTop, true, 0.75f, {50, 50}, {50, 150}},
};

TEST(RendererTest, FillsCoverTheirPartOfTheImage) {
    Drawn s;
    ASSERT_TRUE(s.renderer);
    Object* o = s.Box(s.canvas, "fill", 300, 200, 200, 200);
    auto* image = o->AddComponent<Image>(SpriteShapes::FilledRect(8, 8, kRed));
    for (const auto& c : kFills) {
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        s.h.Step();
        EXPECT_EQ(s.At(300 + c.filled.x, 200 + c.filled.y), kRed);
        EXPECT_NE(s.At(300 + c.empty.x, 200 + c.empty.y), kRed);
    }
}

TEST(RendererTest, ShortcutsDrawWhatThePlainPathDraws) {
    Drawn s;
    ASSERT_TRUE(s.renderer);
    const Color kGreen = Color::FromBytes(0, 128, 0, 255);
    Object* background = s.Box(s.canvas, "background", 0, 0, 1366, 768);
    background->AddComponent<Image>(nullptr, kGreen);
    // A soft, see-through picture stretched far beyond its pixels, drawn half faded.
    Object* glow = s.Box(s.canvas, "glow", 100, 100, 600, 300);
    auto* glowImage = glow->AddComponent<Image>(SpriteShapes::Circle(16, {1, 1, 0, 1}), Color{1, 1, 1, 0.5f});
    // An opaque picture drawn opaque, and the same faded (which must still blend).
    Object* solid = s.Box(s.canvas, "solid", 800, 100, 200, 200);
    solid->AddComponent<Image>(SpriteShapes::FilledRect(8, 8, kRed));
    Object* faded = s.Box(s.canvas, "faded", 1050, 100, 200, 200);
    faded->AddComponent<Image>(SpriteShapes::FilledRect(8, 8, kRed), Color{1, 1, 1, 0.5f});
    s.h.Step();
    FrameCapture first = s.renderer->CaptureFrame();  // before any copy is made
    for (int frame = 0; frame < 3; ++frame) s.h.Step();
    FrameCapture later = s.renderer->CaptureFrame();
    EXPECT_LE(WorstDifference(first, later), 2)
        << "the stretched copy draws the pixels the stretched draw did";
    EXPECT_EQ(s.At(50, 50), kGreen) << "the background";
    EXPECT_EQ(s.At(900, 200), kRed);
    Color mixed = s.At(1150, 200);
    EXPECT_NEAR(mixed.r, 0.5f, 0.02f);
    EXPECT_NEAR(mixed.g, 0.25f, 0.02f);
    Color lit = s.At(400, 250);
    EXPECT_NEAR(lit.r, 0.5f, 0.02f) << "the glow's middle, half yellow over green";
    // A fading picture changes every frame and is still drawn right, from a faded copy or modulated.
    for (float alpha : {0.4f, 0.3f, 0.3f, 0.3f, 0.2f, 1.0f}) {
        glowImage->SetAlpha(alpha);
        s.h.Step();
        EXPECT_NEAR(s.At(400, 250).r, alpha, 0.02f) << "at alpha " << alpha;
    }
}

// What lies under a full-screen dimming cover is kept as one picture while it holds still.
TEST(RendererTest, ACoverKeepsWhatLiesUnderItAsItWasDrawn) {
    Drawn s;
    ASSERT_TRUE(s.renderer);
    s.Box(s.canvas, "background", 0, 0, 1366, 768)->AddComponent<Image>(nullptr, Color{0, 0.5f, 0, 1});
    Object* glow = s.Box(s.canvas, "glow", 100, 100, 600, 300);
    glow->AddComponent<Image>(SpriteShapes::Circle(16, {1, 1, 0, 1}), Color{1, 1, 1, 0.5f});
    Object* solid = s.Box(s.canvas, "solid", 800, 100, 200, 200);
    auto* solidImage = solid->AddComponent<Image>(SpriteShapes::FilledRect(8, 8, {1, 1, 1, 1}), kRed);
    Object* cover = s.Box(s.canvas, "cover", 0, 0, 1366, 768);
    cover->AddComponent<Image>(nullptr, Color{0, 0, 0, 0.9f});
    Object* front = s.Box(s.canvas, "front", 300, 500, 100, 100);
    front->AddComponent<Image>(nullptr, kBlue);
    s.h.Step();
    FrameCapture first = s.renderer->CaptureFrame();  // drawn item by item
    for (int frame = 0; frame < 3; ++frame) s.h.Step();
    EXPECT_LE(WorstDifference(first, s.renderer->CaptureFrame()), 2) << "copied from the kept picture";
    EXPECT_EQ(s.At(350, 550), kBlue) << "what is in front of the cover is drawn every frame";
    EXPECT_NEAR(s.At(900, 200).r, 0.1f, 0.01f) << "the red square, dimmed";

    // Changes under the cover show at once: a colour, a place.
    solidImage->SetColor(kBlue);
    s.h.Step();
    EXPECT_NEAR(s.At(900, 200).b, 0.1f, 0.01f);
    EXPECT_NEAR(s.At(900, 200).r, 0, 0.01f);
    RectOf(*solid).SetAnchoredPosition(RectOf(*solid).AnchoredPosition() + Vec2{0, 300});
    for (int frame = 0; frame < 3; ++frame) s.h.Step();
    EXPECT_NEAR(s.At(900, 200).b, 0, 0.01f) << "moved away";
    EXPECT_NEAR(s.At(900, 500).b, 0.1f, 0.01f) << "moved here";
    cover->SetActive(false);
    s.h.Step();
    EXPECT_EQ(s.At(900, 500), kBlue) << "without the cover everything is drawn plainly again";
}

// A clock's value is drawn glyph by glyph: the pixels its whole line has, and a new value makes no texture.
TEST(RendererTest, DigitLinesDrawAsTheirWholeLineAndANewValueMakesNoTexture) {
    Drawn s;
    ASSERT_TRUE(s.renderer);
    auto* clock =
        s.Box(s.canvas, "clock", 100.5f, 300, 600, 200)->AddComponent<Text>("", 30, Color{1, 1, 0, 1});
    clock->SetAlignment(TextAnchor::UpperLeft);
    s.h.Step();
    const FrameCapture empty = s.renderer->CaptureFrame();
    for (bool bold : {false, true})
        for (float size : {7.f, 18.f, 30.f, 64.f})
            for (std::string value : {"07", "01:59", "12:34"}) {
                SCOPED_TRACE(value + " at " + std::to_string(size) + (bold ? " bold" : ""));
                clock->SetBold(bold);
                clock->SetFontSize(size);
                clock->SetText(value);
                s.h.Step();
                const FrameCapture glyphs = s.renderer->CaptureFrame();
                EXPECT_GT(WorstDifference(empty, glyphs), 100) << "drawn at all";
                clock->SetText(value + " ");  // not digits alone: drawn as one line
                s.h.Step();
                EXPECT_EQ(WorstDifference(glyphs, s.renderer->CaptureFrame()), 0);
            }
    clock->SetText("01:00");
    s.h.Step();
    const size_t textures = s.renderer->CachedTextureCount();
    for (int second = 59; second >= 0; --second) {
        clock->SetText("00:" + std::string(second < 10 ? "0" : "") + std::to_string(second));
        s.h.Step();
    }
    EXPECT_EQ(s.renderer->CachedTextureCount(), textures);
}

TEST(RendererTest, GalleryDrawsHeadlessAndSavesAPng) {
    platform::testing::TestHarness h;
    h.Register("Gallery", BuildGallery);
    ASSERT_TRUE(h.Load("Gallery"));
    auto renderer = Renderer::Create(h.GetEngine(), {.headless = true});
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->IsHeadless());
    h.RunFor(0.5);
    auto dir = std::filesystem::temp_directory_path() / ("gallery-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = (dir / "gallery.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 20'000u);
    auto capture = renderer->CaptureFrame();
    EXPECT_EQ(capture.width, 1366);
    EXPECT_EQ(capture.height, 768);
    EXPECT_FALSE(h.Log().Contains("cannot")) << "every font, texture and line was drawn";
    std::filesystem::remove_all(dir);
}

}  // namespace
