// The edge blend is the pixel's coverage of the disc, so chips, balls and wheels read round at any size.
#include "client/Art/DiscPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Roulette/RouletteColours.h"
#include "client/Scenes/Style.h"

namespace art {

using platform::Color;

// Clamps before the cast, so an overshooting blend saturates instead of wrapping round.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Calls the shade for each pixel of the square, corners included, so it must accept a d beyond the
// radius, up to about 1.41 times it. An empty shade would throw.
platform::SpritePtr PaintDisc(int diameter, const DiscShade& shade, std::string name) {
    if (diameter <= 0) return nullptr;
    const float radius = static_cast<float>(diameter) / 2;
    std::vector<uint8_t> pixels(static_cast<size_t>(diameter) * diameter * 4);
    for (int py = 0; py < diameter; ++py) {
        for (int px = 0; px < diameter; ++px) {
            // Measured from the pixel's centre, which keeps the disc symmetric for odd and even
            // diameters.
            const float x = static_cast<float>(px) + 0.5f - radius,
                        y = static_cast<float>(py) + 0.5f - radius;
            const float d = std::hypot(x, y);
            const Color c = shade(x, y, d);
            const size_t i = (static_cast<size_t>(py) * diameter + px) * 4;
            pixels[i] = ToByte(c.r);
            pixels[i + 1] = ToByte(c.g);
            pixels[i + 2] = ToByte(c.b);
            // The shade's alpha is scaled by the edge coverage: full at half a pixel inside the
            // radius, one half on it, none half a pixel outside.
            pixels[i + 3] = ToByte(c.a * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
    }
    return platform::Sprite::FromPixels(diameter, diameter, std::move(pixels), std::move(name));
}

// Whatever is neither red nor black falls to green, so the zeros need no case of their own.
Color RouletteNumberColour(int number) {
    switch (RouletteColours::Of(number)) {
        case RouletteColour::Red:
            return style::kRed;
        case RouletteColour::Black:
            return style::kBlack;
        default:
            return style::kGreen;
    }
}

}  // namespace art
