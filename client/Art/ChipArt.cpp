// Chips are painted per pixel: disc, eight edge marks, an inner ring, an optional gold selection ring.
#include "client/Art/ChipArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

using platform::Color;

namespace {

// Clamping comes before the cast because a value outside 0 .. 255 would not fit the byte.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The clamp on t lets ChipSprite pass raw pixel distances as weights.
Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold = Color::FromBytes(250, 204, 64);

}  // namespace

// Each limit belongs to the band above it, and the first match wins: 4 is blue, 5 red, 10 green.
Color ChipColour(int value) {
    if (value <= 0) return Color::FromBytes(120, 120, 128);  // the eraser
    if (value < 5) return Color::FromBytes(40, 110, 200);
    if (value < 10) return Color::FromBytes(200, 40, 40);
    if (value < 50) return Color::FromBytes(30, 140, 70);
    if (value < 100) return Color::FromBytes(230, 120, 20);
    if (value < 500) return Color::FromBytes(30, 30, 36);
    if (value < 1000) return Color::FromBytes(128, 50, 170);
    return Color::FromBytes(190, 150, 30);
}

platform::SpritePtr ChipSprite(int diameter, Color colour, bool selected) {
    if (diameter <= 0) return nullptr;
    const float radius = static_cast<float>(diameter) / 2;
    // Only the painted chip shrinks; the outline keeps the full radius, so selecting does not
    // change the sprite's size. At diameter 40 the gold starts near 17 of 20.
    const float ringOuter = selected ? radius - 3 : radius;  // room for the gold ring
    std::vector<uint8_t> pixels(static_cast<size_t>(diameter) * diameter * 4);
    for (int py = 0; py < diameter; ++py) {
        for (int px = 0; px < diameter; ++px) {
            const float x = static_cast<float>(px) + 0.5f - radius,
                        y = static_cast<float>(py) + 0.5f - radius;
            const float d = std::hypot(x, y);
            const float angle = std::atan2(y, x) / (2 * std::numbers::pi_v<float>)*8;  // eighths of a turn
            // fmod keeps its argument's sign, so 8 is added to keep the angle positive. The extra
            // 0.25 centres a mark on angle 0, and each mark fills half of its eighth.
            const bool mark = d > ringOuter * 0.78f && std::fmod(angle + 8.25f, 1.0f) < 0.5f;
            Color c = mark ? kWhite : colour;
            // Full white at 0.62 of the radius, fading to none one pixel to either side.
            c = Mix(c, kWhite, 1 - std::fabs(d - ringOuter * 0.62f));  // the inner ring
            // Mixed in last so that gold covers the edge marks: half at ringOuter, full half a
            // pixel further out.
            if (selected) c = Mix(c, kGold, d - ringOuter + 0.5f);
            const size_t i = (static_cast<size_t>(py) * diameter + px) * 4;
            pixels[i] = ToByte(c.r);
            pixels[i + 1] = ToByte(c.g);
            pixels[i + 2] = ToByte(c.b);
            pixels[i + 3] = ToByte(std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
    }
    return platform::Sprite::FromPixels(diameter, diameter, std::move(pixels), "chip");
}

}  // namespace art
