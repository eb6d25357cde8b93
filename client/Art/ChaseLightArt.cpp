// Pictures painted per pixel with four samples each, from shape tests in a square of -1 .. 1 (y down).
#include "client/Art/ChaseLightArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "client/Art/DiscPainter.h"

namespace art {

using platform::Color;
using platform::SpritePtr;

namespace {

using Shape = std::function<bool(float x, float y)>;

// Holds RGBA bytes, four to a pixel, all zero at the start, so unpainted pixels stay transparent.
// Later fills cover earlier ones, so callers paint from the back to the front.
struct Canvas {
    int w, h;
    std::vector<uint8_t> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width * height * 4), 0) {}

    // `inside` in coordinates of -1 .. 1 over the given box of pixels; covered samples blend `c` over.
    void Fill(const Shape& inside, Color c, int x0, int y0, int bw, int bh) {
        // The loops are clamped to the canvas because Blend indexes the bytes without a bounds
        // check, and a box may hang over the edge, as a coin entering from the top does. The shape
        // is still measured from x0 and y0, so it is cut off there, not shifted.
        for (int y = std::max(0, y0); y < std::min(h, y0 + bh); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x0 + bw); ++x) {
                int covered = 0;
                // The samples sit at 0.25 and 0.75 of the pixel in each direction: s % 2 picks the
                // column, s / 2 the row. In a box 10 pixels wide, pixel 0 is tested at u = -0.95
                // and -0.85.
                for (int s = 0; s < 4; ++s) {
                    const float u = ((x - x0) + 0.25f + 0.5f * (s % 2)) / bw * 2 - 1;
                    const float v = ((y - y0) + 0.25f + 0.5f * (s / 2)) / bh * 2 - 1;
                    covered += inside(u, v) ? 1 : 0;
                }
                // Partly covered pixels get a share of the colour's alpha, which smooths the edge:
                // 2 of 4 samples at alpha 0.5 blend with 0.25.
                if (covered) Blend(x, y, c, c.a * covered / 4.0f);
            }
    }
    void Fill(const Shape& inside, Color c) { Fill(inside, c, 0, 0, w, h); }

    // Source-over blending with colour kept unmultiplied by alpha, hence the division by the
    // resulting alpha. On a transparent pixel da is 0 and the colour comes out at full strength
    // with only its alpha reduced, so soft edges do not darken. White at 0.25 over opaque black
    // gives 64.
    void Blend(int x, int y, Color c, float a) {
        uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
        const float da = p[3] / 255.0f;
        const float oa = a + da * (1 - a);
        const auto mix = [&](uint8_t d, float s) {
            // With nothing painted and a of 0 the result alpha is 0, and the test avoids dividing
            // by it.
            return ToByte(oa > 0 ? (s * a + d / 255.0f * da * (1 - a)) / oa : 0);
        };
        p[0] = mix(p[0], c.r);
        p[1] = mix(p[1], c.g);
        p[2] = mix(p[2], c.b);
        p[3] = ToByte(oa);
    }

    // Moves the pixels out, so this is the last call on a canvas; each picture needs a new one.
    SpritePtr Done(std::string name) {
        return platform::Sprite::FromPixels(w, h, std::move(px), std::move(name));
    }
};

float R(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Measures how far the point lies beyond an inner square of half-side 0.75 and compares that with
// the corner radius 0.25. At (0.9, 0.5) only qx counts, 0.15, and the point is inside; at (1, 1)
// the sum is 0.125 and it is outside. The factor 0.98 ends the straight sides at about 0.9975,
// just short of the box.
bool RoundedTile(float x, float y) {
    const float k = 0.25f;
    const float qx = std::max(std::abs(x) - (1 - k), 0.0f), qy = std::max(std::abs(y) - (1 - k), 0.0f);
    return qx * qx + qy * qy <= k * k * 0.98f;
}

// Built once, on the first call. Entry i is drawn on entry i of kTiles, so both arrays must keep
// the same length and order. As y points down, negative y is the upper half of a symbol.
const std::array<Shape, 12>& Symbols() {
    static const std::array<Shape, 12> symbols{
        [](float x, float y) { return R(x, y) < 0.55f; },
        [](float x, float y) { return std::abs(x) + std::abs(y) < 0.68f; },
        [](float x, float y) { return std::max(std::abs(x), std::abs(y)) < 0.48f; },
        [](float x, float y) { return y > -0.55f && y < 0.5f && std::abs(x) < (y + 0.55f) * 0.6f; },
        [](float x, float y) { return R(x, y) < 0.6f && R(x, y) > 0.34f; },
        [](float x, float y) {
            // The union of an upright and a level bar makes a plus sign.
            return (std::abs(x) < 0.18f && std::abs(y) < 0.6f) || (std::abs(y) < 0.18f && std::abs(x) < 0.6f);
        },
        [](float x, float y) {
            // |cos(2.5a)| peaks five times in a turn, giving five points whose reach varies from
            // 0.28 to 0.62. The added quarter turn makes a zero straight up, so one point faces
            // the top.
            const float a = std::atan2(y, x) + std::numbers::pi_v<float> / 2;
            return R(x, y) < 0.28f + 0.34f * std::pow(std::abs(std::cos(2.5f * a)), 3.0f);
        },
        [](float x, float y) {
            // The heart curve (u² + v² - c)³ = u²v³ is negative inside. It is written for y up, so
            // v is negated to stop the heart standing on its head; the factor 1.35 shrinks it.
            const float u = x * 1.35f, v = -(y + 0.08f) * 1.35f;
            const float q = u * u + v * v - 0.5f;
            return q * q * q - u * u * v * v * v < 0;
        },
        [](float x, float y) {
            // Folding by absolute values lets two tests cover six sides: |y| gives the flat top
            // and bottom, the other term the four slanted sides of a hexagon.
            return std::max(std::abs(x) * 0.866f + std::abs(y) * 0.5f, std::abs(y)) < 0.55f;
        },
        [](float x, float y) { return R(x, y) < 0.58f && R(x - 0.28f, y - 0.12f) > 0.46f; },
        [](float x, float y) {
            // Two diagonal bars form the cross, and the circle trims their ends round.
            return R(x, y) < 0.68f && (std::abs(x - y) < 0.24f || std::abs(x + y) < 0.24f);
        },
        [](float x, float y) {
            return R(x, y + 0.32f) < 0.22f || R(x - 0.3f, y - 0.22f) < 0.22f ||
                   R(x + 0.3f, y - 0.22f) < 0.22f;
        },
    };
    return symbols;
}

const std::array<Color, 12> kTiles{
    Color::FromBytes(214, 48, 49), Color::FromBytes(9, 132, 227),  Color::FromBytes(0, 148, 50),
    Color::FromBytes(232, 126, 4), Color::FromBytes(142, 68, 173), Color::FromBytes(22, 160, 133),
    Color::FromBytes(192, 57, 43), Color::FromBytes(232, 67, 147), Color::FromBytes(44, 62, 80),
    Color::FromBytes(39, 174, 96), Color::FromBytes(41, 128, 185), Color::FromBytes(211, 84, 0),
};

// A 5 x 7 face for the digits and "x", one string of rows per glyph.
const std::array<const char*, 11> kGlyphs{
    "01110100011001110101110011000101110", "00100011000010000100001000010001110",
    "01110100010000100010001000100011111", "11111000100010000010000011000101110",
    "00010001100101010010111110001000010", "11111100001111000001000011000101110",
    "00110010001000011110100011000101110", "11111000010001000100010000100001000",
    "01110100011000101110100011000101110", "01110100011000101111000010001001100",
    "00000000001000101010001000101010001",
};

// Accepts only digits and "x", since the character is turned straight into an index of kGlyphs.
// (x0, y0) is the top left corner of the first glyph.
void DrawText(Canvas& canvas, const std::string& text, int cellSize, int x0, int y0, Color c) {
    for (size_t k = 0; k < text.size(); ++k) {
        const int glyph = text[k] == 'x' ? 10 : text[k] - '0';
        const char* rows = kGlyphs[static_cast<size_t>(glyph)];
        // Cells run row by row, five to a row: i = 17 is column 2 of row 3.
        for (int i = 0; i < 35; ++i) {
            if (rows[i] != '1') continue;
            // Each glyph advances by six cells, five for its columns and one blank as the gap.
            const int gx = x0 + static_cast<int>(k) * 6 * cellSize + (i % 5) * cellSize;
            const int gy = y0 + (i / 5) * cellSize;
            canvas.Fill([](float, float) { return true; }, c, gx, gy, cellSize, cellSize);
        }
    }
}

}  // namespace

std::vector<SpritePtr> ChasePictures(int size, int count) {
    std::vector<SpritePtr> pictures;
    for (int i = 0; i < count; ++i) {
        Canvas canvas(size, size);
        canvas.Fill(RoundedTile, kTiles[static_cast<size_t>(i % 12)]);
        // Scaling the point by 1.06 tests a slightly smaller tile, so what remains is a thin rim
        // from about 0.94 to the tile's edge.
        canvas.Fill([](float x, float y) { return RoundedTile(x, y) && !RoundedTile(x * 1.06f, y * 1.06f); },
                    Color{1, 1, 1, 0.55f});
        canvas.Fill(Symbols()[static_cast<size_t>(i % 12)], Color{1, 1, 1, 1});
        pictures.push_back(canvas.Done("ChasePicture " + std::to_string(i)));
    }
    return pictures;
}

std::vector<SpritePtr> BonusBadges(int size, int count) {
    std::vector<SpritePtr> badges;
    const Color gold = Color::FromBytes(246, 190, 60), deep = Color::FromBytes(150, 70, 10);
    for (int k = 1; k <= count; ++k) {
        Canvas canvas(size, size);
        canvas.Fill(
            [](float x, float y) {
                // The radius swings twelve times a turn between 0.72 and 0.96, a scalloped edge.
                // The inner disc of 0.68 must stay below 0.72, or it would cut through the gold.
                const float a = std::atan2(y, x);
                return R(x, y) < 0.84f + 0.12f * std::cos(12 * a);
            },
            gold);
        canvas.Fill([](float x, float y) { return R(x, y) < 0.68f; }, deep);
        const std::string text = std::to_string(k) + "x";
        // The text's width in cells plus ten for the margin decides the cell size. At size 128,
        // "2x" gives 128 / 22 = 5 and "10x" gives 128 / 28 = 4. At least one pixel is kept, since
        // a cell of 0 would draw nothing.
        const int cell = std::max(1, size / (static_cast<int>(text.size()) * 6 + 10));
        // Leaves out the blank column after the last glyph, which would push the text off centre:
        // "2x" with cells of 5 is 55 wide and starts at (128 - 55) / 2 = 36.
        const int width = static_cast<int>(text.size()) * 6 * cell - cell;
        DrawText(canvas, text, cell, (size - width) / 2, (size - 7 * cell) / 2, Color{1, 1, 1, 1});
        badges.push_back(canvas.Done("Bonus " + text));
    }
    return badges;
}

std::vector<SpritePtr> NumberTiles(int size, std::span<const Color> fills) {
    std::vector<SpritePtr> tiles;
    for (size_t i = 0; i < fills.size(); ++i) {
        Canvas canvas(size, size);
        canvas.Fill(RoundedTile, fills[i]);
        canvas.Fill([](float x, float y) { return RoundedTile(x, y) && !RoundedTile(x * 1.06f, y * 1.06f); },
                    Color{1, 1, 1, 0.8f});
        const std::string text = std::to_string(i);
        // The margin is six cells here, so the digits come out larger than on a badge: at size 128
        // a single digit has cells of 128 / 12 = 10.
        const int cell = std::max(1, size / (static_cast<int>(text.size()) * 6 + 6));
        const int width = static_cast<int>(text.size()) * 6 * cell - cell;
        DrawText(canvas, text, cell, (size - width) / 2, (size - 7 * cell) / 2, Color{1, 1, 1, 1});
        tiles.push_back(canvas.Done("Number " + text));
    }
    return tiles;
}

std::vector<SpritePtr> CoinShowerFrames(int width, int height, int frameCount) {
    std::vector<SpritePtr> frames;
    const int coins = 18;
    const float coin = static_cast<float>(std::min(width, height)) / 10;
    for (int f = 0; f < frameCount; ++f) {
        Canvas canvas(width, height);
        for (int c = 0; c < coins; ++c) {
            // Each coin starts at its own height and falls a frame's share of the picture per frame.
            const float x = std::fmod(c * 0.381966f, 1.0f) * (width - coin);
            // Multiples of the golden ratio's fraction spread the coins evenly without a visible
            // pattern.
            const float start = std::fmod(c * 0.618034f, 1.0f);
            // Wraps at 1, so a step past the last frame would equal frame 0 and the sequence
            // loops. A coin starting at 0.618 is at 0.118 halfway through.
            const float fall = std::fmod(start + static_cast<float>(f) / frameCount, 1.0f);
            // A fall of 0 lies just above the picture and 1 just below it, so the jump at the wrap
            // happens out of sight.
            const float y = fall * (height + coin) - coin;
            // Narrows the coin as if it were turning. The floor of 0.35 also keeps the ellipse
            // test from dividing by zero.
            const float squash = 0.35f + 0.65f * std::abs(std::cos(3.0f * fall + c));
            canvas.Fill([squash](float u, float v) { return u * u / (squash * squash) + v * v < 1; },
                        Color::FromBytes(246, 190, 60), static_cast<int>(x), static_cast<int>(y),
                        static_cast<int>(coin), static_cast<int>(coin));
            // The darker face reaches about 0.67 of the coin's radius (the root of 0.45), leaving
            // a bright rim. It must follow the fill above, which would otherwise cover it.
            canvas.Fill([squash](float u, float v) { return u * u / (squash * squash) + v * v < 0.45f; },
                        Color::FromBytes(214, 150, 30), static_cast<int>(x), static_cast<int>(y),
                        static_cast<int>(coin), static_cast<int>(coin));
        }
        frames.push_back(canvas.Done("CoinShower " + std::to_string(f)));
    }
    return frames;
}

}  // namespace art
