// Chips are painted per pixel: disc, eight edge marks, an inner ring, an optional gold selection ring.
#include "client/Art/ChipArt.h"

#include <cmath>
#include <numbers>

#include "client/Art/DiscPainter.h"

namespace art {

using platform::Color;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold = Color::FromBytes(250, 204, 64);

}  // namespace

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
    const float radius = static_cast<float>(diameter) / 2;
    const float ringOuter = selected ? radius - 3 : radius;  // room for the gold ring
    return PaintDisc(
        diameter,
        [&](float x, float y, float d) {
            const float angle = std::atan2(y, x) / (2 * std::numbers::pi_v<float>)*8;  // eighths of a turn
            const bool mark = d > ringOuter * 0.78f && std::fmod(angle + 8.25f, 1.0f) < 0.5f;
            Color c = mark ? kWhite : colour;
            c = Mix(c, kWhite, 1 - std::fabs(d - ringOuter * 0.62f));  // the inner ring
            if (selected) c = Mix(c, kGold, d - ringOuter + 0.5f);
            return c;
        },
        "chip");
}

}  // namespace art
