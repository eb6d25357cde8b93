// The wheel's rings are painted per pixel from the distance to the centre and the angle, with a one-pixel
// blend at every edge; the numbers are separate texts so they stay sharp at any zoom.
#include "client/Art/RouletteWheelArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Roulette/RouletteColours.h"
#include "client/Scenes/Style.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace art {

using platform::Color;

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Color PocketColour(int number) {
    switch (RouletteColours::Of(number)) {
        case RouletteColour::Red:
            return style::kRed;
        case RouletteColour::Black:
            return style::kBlack;
        default:
            return style::kGreen;
    }
}

constexpr Color kRim = Color::FromBytes(92, 52, 24);
constexpr Color kRimLight = Color::FromBytes(150, 96, 48);
constexpr Color kFret = Color::FromBytes(214, 190, 120);
constexpr Color kCone = Color::FromBytes(120, 70, 32);
constexpr Color kConeLight = Color::FromBytes(188, 128, 64);
constexpr Color kTurret = Color::FromBytes(222, 196, 110);

// The colour of the disc at radius r (0..1 of the wheel) in a pocket of colour `pocket`; `fret` is the
// distance in pixels to the nearest border between pockets, `pixel` one pixel as a fraction of the radius.
Color DiscColour(float r, Color pocket, float fret, float pixel) {
    if (r > 0.92f) return Mix(kRimLight, kRim, (r - 0.92f) / 0.08f);
    if (r < 0.14f) return kTurret;
    if (r < 0.50f) return Mix(kConeLight, kCone, (r - 0.14f) / 0.36f);
    const Color c = r > 0.72f ? pocket : Darker(pocket, 0.72f);
    // Gold frets between the pockets and round the numbered ring.
    const float ring = std::min({std::fabs(r - 0.50f), std::fabs(r - 0.72f), std::fabs(r - 0.92f)}) / pixel;
    return Mix(kFret, c, std::min(fret, ring) - 0.8f);
}

}  // namespace

int RoulettePocketAt(float degrees, int pocketCount) {
    if (pocketCount <= 0) return -1;
    const float step = 360.0f / static_cast<float>(pocketCount);
    const long index = std::lround(-degrees / step);
    const long n = pocketCount;
    return static_cast<int>(((index % n) + n) % n);
}

platform::SpritePtr RouletteWheelDisc(std::span<const int> wheelOrder, int diameter) {
    const int count = static_cast<int>(wheelOrder.size());
    if (diameter <= 0 || count == 0) return nullptr;
    const float radius = static_cast<float>(diameter) / 2;
    const float step = 360.0f / static_cast<float>(count);
    std::vector<uint8_t> pixels(static_cast<size_t>(diameter) * diameter * 4);
    for (int py = 0; py < diameter; ++py) {
        for (int px = 0; px < diameter; ++px) {
            const float x = static_cast<float>(px) + 0.5f - radius;
            const float y = radius - (static_cast<float>(py) + 0.5f);  // up is positive, as in the UI
            const float d = std::hypot(x, y);
            const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            const float angle = std::atan2(-x, y) * kDegrees;  // counter-clockwise from the top
            const int pocket = RoulettePocketAt(angle, count);
            // Distance in pixels to the pocket's borders, half a step either side of its centre.
            float offset = std::fmod(std::fabs(angle + static_cast<float>(pocket) * step), 360.0f);
            offset = std::min(offset, 360.0f - offset);
            const float fret = (step / 2 - offset) / kDegrees * d;
            const Color c = DiscColour(d / radius, PocketColour(wheelOrder[static_cast<size_t>(pocket)]),
                                       fret, 1.0f / radius);
            const size_t i = (static_cast<size_t>(py) * diameter + px) * 4;
            pixels[i] = ToByte(c.r);
            pixels[i + 1] = ToByte(c.g);
            pixels[i + 2] = ToByte(c.b);
            pixels[i + 3] = ToByte(c.a * coverage);
        }
    }
    return platform::Sprite::FromPixels(diameter, diameter, std::move(pixels), "roulette-wheel");
}

platform::SpritePtr RouletteBall(int diameter) {
    if (diameter <= 0) return nullptr;
    const float radius = static_cast<float>(diameter) / 2;
    std::vector<uint8_t> pixels(static_cast<size_t>(diameter) * diameter * 4);
    for (int py = 0; py < diameter; ++py) {
        for (int px = 0; px < diameter; ++px) {
            const float x = static_cast<float>(px) + 0.5f - radius,
                        y = static_cast<float>(py) + 0.5f - radius;
            const float d = std::hypot(x, y);
            // A highlight towards the top left makes it read as a ball, not a dot.
            const float shine = std::hypot(x + radius * 0.35f, y + radius * 0.35f) / radius;
            const Color c = Mix(Color{1, 1, 1, 1}, Color::FromBytes(168, 172, 184), shine);
            const size_t i = (static_cast<size_t>(py) * diameter + px) * 4;
            pixels[i] = ToByte(c.r);
            pixels[i + 1] = ToByte(c.g);
            pixels[i + 2] = ToByte(c.b);
            pixels[i + 3] = ToByte(std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
    }
    return platform::Sprite::FromPixels(diameter, diameter, std::move(pixels), "roulette-ball");
}

platform::Object* BuildRouletteWheel(platform::Object* parent, const RouletteWheelDef& def,
                                     std::vector<platform::Text*>* pocketTexts) {
    namespace ui = platform::ui;
    const float size = def.diameter;
    platform::Image* disc = ui::CreateImage(parent, "Wheel", {size, size}, {},
                                            RouletteWheelDisc(def.wheelOrder, static_cast<int>(size)));
    platform::Object* wheel = &disc->GetObject();
    const int count = static_cast<int>(def.wheelOrder.size());
    const float step = 360.0f / static_cast<float>(count);
    const float r = size / 2 * kWheelNumberRadius;
    const float fontSize = std::max(8.0f, size * 0.038f);
    for (int i = 0; i < count; ++i) {
        const int number = def.wheelOrder[static_cast<size_t>(i)];
        const float a = -static_cast<float>(i) * step / kDegrees;
        std::string label =
            def.doubleZero && number == RouletteColours::kDoubleZero ? "00" : std::to_string(number);
        platform::Text* text =
            ui::CreateText(wheel, "Pocket " + std::to_string(i), std::move(label), fontSize,
                           {size * 0.1f, fontSize * 1.3f}, {-std::sin(a) * r, std::cos(a) * r}, style::kText);
        text->SetBold(true);
        platform::RectOf(text->GetObject()).SetRotation(-static_cast<float>(i) * step);
        if (pocketTexts) pocketTexts->push_back(text);
    }
    return wheel;
}

}  // namespace art
