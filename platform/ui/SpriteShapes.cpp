// Shape sprites by signed distance: each pixel's coverage is the distance to the edge clamped to one pixel.
#include "platform/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>

namespace platform::SpriteShapes {
namespace {

// Rounds half away from zero as std::lround does (exactly: the sum is exact in double), without the call.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5);
}

// `distance(x, y)` is negative inside the shape; `colorAt` picks the colour by the same distance. Both are
// inlined per pixel: scenes paint their artwork while they build.
template <class Distance, class ColorAt>
SpritePtr Paint(int width, int height, const char* name, const Distance& distance, const ColorAt& colorAt) {
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float d = distance(x + 0.5f, y + 0.5f);
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            Color c = colorAt(d);
            size_t i = (static_cast<size_t>(y) * width + x) * 4;
            pixels[i] = ToByte(c.r);
            pixels[i + 1] = ToByte(c.g);
            pixels[i + 2] = ToByte(c.b);
            pixels[i + 3] = ToByte(c.a * coverage);
        }
    return Sprite::FromPixels(width, height, std::move(pixels), name);
}

float RoundedBoxDistance(float x, float y, float w, float h, float r) {
    float qx = std::fabs(x - w / 2) - (w / 2 - r);
    float qy = std::fabs(y - h / 2) - (h / 2 - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Blends the border colour in over one pixel so the inner edge of an outline is smooth too.
Color Outline(float d, float border, Color fill, Color borderColor) {
    if (border <= 0) return fill;
    float t = std::clamp(d + border + 0.5f, 0.0f, 1.0f);
    return {fill.r + (borderColor.r - fill.r) * t, fill.g + (borderColor.g - fill.g) * t,
            fill.b + (borderColor.b - fill.b) * t, fill.a + (borderColor.a - fill.a) * t};
}

}  // namespace

SpritePtr FilledRect(int width, int height, Color fill) {
    return Paint(
        width, height, "rect", [](float, float) { return -1.0f; }, [fill](float) { return fill; });
}

SpritePtr RoundedRect(int width, int height, float radius, Color fill, float border, Color borderColor) {
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    return Paint(
        width, height, "rounded-rect", [=](float x, float y) { return RoundedBoxDistance(x, y, w, h, r); },
        [=](float d) { return Outline(d, border, fill, borderColor); });
}

SpritePtr Circle(int diameter, Color fill) {
    float r = diameter / 2.0f;
    return Paint(
        diameter, diameter, "circle", [r](float x, float y) { return std::hypot(x - r, y - r) - r; },
        [fill](float) { return fill; });
}

SpritePtr Ring(int diameter, float thickness, Color color) {
    float r = diameter / 2.0f;
    float half = thickness / 2;
    float mid = r - half;
    return Paint(
        diameter, diameter, "ring",
        [=](float x, float y) { return std::fabs(std::hypot(x - r, y - r) - mid) - half; },
        [color](float) { return color; });
}

}  // namespace platform::SpriteShapes
