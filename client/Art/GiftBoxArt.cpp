// Painting the gift boxes and the burst into pixel arrays, edge pixels blended by coverage.
#include "GiftBoxArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/Math.h"

namespace art {
namespace {

using platform::Color;

// A square RGBA canvas, y down, painted front to back in the order calls are made.
class Pixels {
public:
    explicit Pixels(int size) : size_(size), rgba_(static_cast<size_t>(size) * size * 4, 0) {}

    // Blends colour over the pixel by coverage 0..1.
    void Blend(int x, int y, Color c, float coverage) {
        // Drops pixels off the canvas, and also the zero or negative coverage that Shape passes
        // for pixels outside the figure.
        if (x < 0 || y < 0 || x >= size_ || y >= size_ || coverage <= 0) return;
        size_t i = (static_cast<size_t>(y) * size_ + x) * 4;
        // Deep inside a figure the coverage is far above 1, so it is capped here.
        float a = c.a * std::min(coverage, 1.0f);
        float under = rgba_[i + 3] / 255.0f;
        float out = a + under * (1 - a);
        // Uses the alpha read before any write, and the division by the result keeps colours
        // unmultiplied by alpha. The alpha byte is stored after the three colours.
        auto mix = [&](int k, float v) {
            float below = rgba_[i + k] / 255.0f * under * (1 - a);
            rgba_[i + k] = static_cast<uint8_t>(std::lround(out > 0 ? (v * a + below) / out * 255 : 0));
        };
        mix(0, c.r);
        mix(1, c.g);
        mix(2, c.b);
        rgba_[i + 3] = static_cast<uint8_t>(std::lround(out * 255));
    }
    // Box in fractions of the size: [x0, x1] x [y0, y1], y down.
    void Box(float x0, float y0, float x1, float y1, Color c) {
        // The largest of the four edge distances is negative only when the point is inside all
        // edges. With x0 = 0.16, x = 0.10 gives 0.06 and is outside.
        Shape(
            [=](float x, float y) {
                return std::max({x0 - x, x - x1, y0 - y, y - y1});
            },
            c, x0, y0, x1, y1);
    }
    void Disc(float cx, float cy, float r, Color c) {
        Shape([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, c, cx - r, cy - r, cx + r,
              cy + r);
    }
    // The scaled distance is multiplied by the smaller radius to turn it back into a length. That
    // is exact across the short axis and too small along the long one, where the edge is a little
    // softer. Both radii must be above zero.
    void Ellipse(float cx, float cy, float rx, float ry, Color c) {
        Shape([=](float x,
                  float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry); },
              c, cx - rx, cy - ry, cx + rx, cy + ry);
    }
    // `distance` in fractions of the size, negative inside; only the pixels of the bounds are visited.
    template <class F>
    void Shape(F distance, Color c, float x0 = 0, float y0 = 0, float x1 = 1, float y1 = 1) {
        // The bounds are widened because edge pixels just outside them still get some coverage. At
        // size 100, bounds of 0.25 to 0.75 visit pixels 24 to 76.
        auto first = [this](float f) { return std::clamp(static_cast<int>(f * size_) - 1, 0, size_); };
        auto last = [this](float f) { return std::clamp(static_cast<int>(f * size_) + 2, 0, size_); };
        for (int y = first(y0); y < last(y1); ++y)
            for (int x = first(x0); x < last(x1); ++x) {
                // Scaled to pixels so that the blend is one pixel wide at any size: a pixel centre
                // on the edge gets coverage 0.5.
                float d = distance((x + 0.5f) / size_, (y + 0.5f) / size_) * size_;
                Blend(x, y, c, 0.5f - d);
            }
    }
    platform::SpritePtr Done(const char* name) {
        return platform::Sprite::FromPixels(size_, size_, rgba_, name);
    }

private:
    int size_;
    std::vector<uint8_t> rgba_;
};

const Color kBoxRed = Color::FromBytes(208, 40, 56);
const Color kBoxShade = Color::FromBytes(150, 22, 40);
const Color kRibbon = Color::FromBytes(250, 204, 72);
const Color kRibbonShade = Color::FromBytes(214, 160, 40);
const Color kInside = Color::FromBytes(90, 14, 26);
const Color kGlow = Color::FromBytes(255, 236, 150, 200);

// Dark loops go first, then smaller light ones that leave a dark rim, and the knot last to hide
// where they meet. The bow spans 0.18 to either side of cx.
void Bow(Pixels& p, float cx, float cy) {
    p.Ellipse(cx - 0.09f, cy, 0.09f, 0.055f, kRibbonShade);
    p.Ellipse(cx + 0.09f, cy, 0.09f, 0.055f, kRibbonShade);
    p.Ellipse(cx - 0.085f, cy, 0.06f, 0.035f, kRibbon);
    p.Ellipse(cx + 0.085f, cy, 0.06f, 0.035f, kRibbon);
    p.Disc(cx, cy, 0.035f, kRibbon);
}

}  // namespace

// Order matters: the lid overlaps the body's top, and the ribbons cross both. Each red box is
// smaller than the dark one beneath it, which leaves a shaded border at the sides and bottom.
platform::SpritePtr ClosedGiftBox(int size) {
    Pixels p(size);
    p.Box(0.16f, 0.42f, 0.84f, 0.92f, kBoxShade);  // body
    p.Box(0.18f, 0.42f, 0.82f, 0.90f, kBoxRed);
    p.Box(0.10f, 0.30f, 0.90f, 0.44f, kBoxShade);  // lid
    p.Box(0.12f, 0.30f, 0.88f, 0.42f, kBoxRed);
    p.Box(0.45f, 0.30f, 0.55f, 0.92f, kRibbon);  // ribbon down
    p.Box(0.16f, 0.60f, 0.84f, 0.68f, kRibbon);  // ribbon across
    Bow(p, 0.5f, 0.25f);
    return p.Done("closed-gift-box");
}

platform::SpritePtr OpenGiftBox(int size) {
    Pixels p(size);
    // Painted before the box, which hides its lower part, so the light seems to come out of the
    // opening.
    p.Disc(0.5f, 0.5f, 0.36f, kGlow.WithAlpha(0.35f));  // light from inside
    p.Box(0.16f, 0.48f, 0.84f, 0.92f, kBoxShade);
    p.Box(0.18f, 0.48f, 0.82f, 0.90f, kBoxRed);
    // The dark strip marks the opening; the upright ribbon starts at its lower edge, 0.54, so as
    // not to cross it.
    p.Box(0.18f, 0.48f, 0.82f, 0.54f, kInside);
    p.Box(0.45f, 0.54f, 0.55f, 0.92f, kRibbon);
    p.Box(0.16f, 0.66f, 0.84f, 0.74f, kRibbon);
    // The lid, lifted and tilted to the left.
    p.Shape(
        [](float x, float y) {
            // Turns the point into the lid's own axes, then tests a box of half-size 0.30 by 0.06
            // there. The angle is about 20 degrees, with the right end raised since y points down.
            // Shape's default bounds cover the whole canvas, so the tilted corners are not cut.
            const float a = -0.35f, cx = 0.34f, cy = 0.16f;
            float u = std::cos(a) * (x - cx) + std::sin(a) * (y - cy);
            float v = -std::sin(a) * (x - cx) + std::cos(a) * (y - cy);
            return std::max(std::fabs(u) - 0.30f, std::fabs(v) - 0.06f);
        },
        kBoxRed);
    return p.Done("open-gift-box");
}

std::vector<platform::SpritePtr> ExplosionFrames(int size, int frameCount) {
    std::vector<platform::SpritePtr> frames;
    for (int f = 0; f < frameCount; ++f) {
        // Runs from 1 / frameCount to exactly 1, so the first frame already shows some movement.
        // With 10 frames, f = 4 gives t = 0.5, a fade of 0.575 and a reach of 0.315.
        float t = (f + 1.0f) / frameCount;
        float fade = 1 - t * 0.85f;
        Pixels p(size);
        // At t = 1 the reach is 0.48 and the outer dots have a radius of 0.0175, so they end at
        // 0.4975, still inside the picture.
        float reach = 0.15f + 0.33f * t;
        constexpr int kRays = 12;
        for (int r = 0; r < kRays; ++r) {
            float angle = 2 * std::numbers::pi_v<float> * r / kRays;
            float dx = std::cos(angle), dy = std::sin(angle);
            p.Disc(0.5f + dx * reach, 0.5f + dy * reach, 0.035f * (1 - 0.5f * t), kRibbon.WithAlpha(fade));
            p.Disc(0.5f + dx * reach * 0.7f, 0.5f + dy * reach * 0.7f, 0.02f, Color{1, 1, 1, fade});
        }
        p.Disc(0.5f, 0.5f, 0.16f * (1 - t), kGlow.WithAlpha(fade));
        frames.push_back(p.Done("explosion"));
    }
    return frames;
}

}  // namespace art
