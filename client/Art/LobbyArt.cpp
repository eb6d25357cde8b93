// Each picture is a coverage function sampled 4 x 4 per pixel, so its edges are smooth.
#include "client/Art/LobbyArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace art {
namespace {

using platform::Color;
using platform::SpritePtr;

// `paint(x, y)` gives the colour at a point of the picture (x right, y down, in pixels); alpha 0 is empty.
SpritePtr Paint(int width, int height, const std::function<Color(float, float)>& paint, const char* name) {
    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of a pixel on each axis, so none falls on a
    // pixel's border.
    constexpr int kSamples = 4;
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    Color c = paint(static_cast<float>(x) + (sx + 0.5f) / kSamples,
                                    static_cast<float>(y) + (sy + 0.5f) / kSamples);
                    // Colour is summed weighted by alpha, so empty samples add no black to an
                    // edge. With 8 of 16 samples opaque red, r / a is still 1 and only the alpha
                    // drops, to 8 / 16.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            }
            size_t i = static_cast<size_t>((y * width + x) * 4);
            // A pixel that no sample touched keeps its zero bytes; going on would divide by a zero
            // alpha sum.
            if (a <= 0) continue;
            auto byte = [](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            rgba[i] = byte(r / a), rgba[i + 1] = byte(g / a), rgba[i + 2] = byte(b / a);
            rgba[i + 3] = byte(a / (kSamples * kSamples));
        }
    }
    return platform::Sprite::FromPixels(width, height, std::move(rgba), name);
}

}  // namespace

// Both directions share one shape: the left chevron is the right one with x mirrored about the
// middle, so a change to the shape keeps the pair symmetrical.
SpritePtr Chevron(int size, bool pointsRight, Color color) {
    const auto s = static_cast<float>(size);
    return Paint(
        size, size,
        [s, pointsRight, color](float x, float y) {
            if (!pointsRight) x = s - x;
            // A thick ">" : the band between two parallel V shapes.
            float t = s * 0.22f;
            float mid = s / 2;
            float dy = std::abs(y - mid);
            // At size 100 the edge is at x = 78 on the middle line and at about 36 near the top
            // and bottom limits, where dy is 42.
            float outer = s * 0.78f - dy;  // the V's front edge at this height
            // The band is 1.4 t wide measured along x, 30.8 pixels at size 100. Its back edge
            // therefore runs from 47.2 in the middle to about 5 at the ends and stays inside the
            // picture.
            bool inside = y > s * 0.08f && y < s * 0.92f && x <= outer && x >= outer - t * 1.4f;
            return inside ? color : Color{0, 0, 0, 0};
        },
        pointsRight ? "ChevronRight" : "ChevronLeft");
}

// The distances are scaled to -1..1 on both axes, so the glow stretches with the picture whatever
// its proportions.
SpritePtr GoldGlow(int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const Color gold = Color::FromBytes(246, 190, 60);
    return Paint(
        width, height,
        [w, h, gold](float x, float y) {
            float dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
            // The fall-off is steeper vertically. At the middle of the left or right edge the
            // alpha is exp(-1.8), about 0.17, while at the middle of the top edge it is exp(-7.5),
            // practically nothing, so the light reads as a wide band.
            float falloff = std::exp(-3.0f * (dx * dx * 0.6f + dy * dy * 2.5f));
            return gold.WithAlpha(falloff);
        },
        "GoldGlow");
}

SpritePtr SnowFlake(int diameter) {
    const float r = static_cast<float>(diameter) / 2;
    return Paint(
        diameter, diameter,
        [r](float x, float y) {
            float d = std::hypot(x - r, y - r) / r;
            // The clamp gives a solid core: alpha stays 1 out to 2/7 of the radius, then falls in
            // a straight line, through 0.7 at half the radius, to 0 at the rim. The corners, where
            // d is above 1, stay empty.
            return Color{1, 1, 1, std::clamp(1.4f - 1.4f * d, 0.0f, 1.0f)};
        },
        "SnowFlake");
}

// The parts are tested from front to back and the first hit wins: bobble, then brim, then body.
// Reordering the tests would let the red body cover the bobble where they overlap.
SpritePtr SeasonalCap(int width) {
    const auto w = static_cast<float>(width);
    const float h = w * 5 / 6;
    const Color red = Color::FromBytes(204, 32, 44), white = Color::FromBytes(250, 250, 250);
    return Paint(
        width, static_cast<int>(h),
        [w, h, red, white](float x, float y) {
            float bobX = w * 0.86f, bobY = h * 0.16f, bobR = w * 0.09f;
            if (std::hypot(x - bobX, y - bobY) <= bobR) return white;
            float brimTop = h * 0.72f, brimBottom = h * 0.94f;
            if (y >= brimTop && y <= brimBottom && x >= w * 0.04f && x <= w * 0.96f) return white;
            // The body narrows from the brim up to the tip by the bobble, its right side bulging out.
            float lx = w * 0.12f, rx = w * 0.88f, tipX = bobX - bobR * 0.5f, tipY = bobY + bobR * 0.5f;
            // Rows outside the body leave here, which also keeps t between 0 and 1 below, so pow
            // never gets a negative base.
            if (y < tipY || y >= brimTop) return Color{0, 0, 0, 0};
            // t is 0 at the brim and 1 at the tip.
            float t = (brimTop - y) / (brimTop - tipY);
            // The two exponents bend the sides differently. Halfway up, at t = 0.5, the left side
            // has gone about 62% of its way to the tip and the right side only about 22%, which
            // leans the cap to the right.
            float left = lx + (tipX - lx) * std::pow(t, 0.7f);
            float right = rx + (tipX - rx) * std::pow(t, 2.2f);
            bool body = x >= left && x <= right;
            return body ? red : Color{0, 0, 0, 0};
        },
        "SeasonalCap");
}

}  // namespace art
