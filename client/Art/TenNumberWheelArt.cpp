// Segments found from each pixel's angle clockwise from the top, offset by half a segment so that
// number n's segment is centred on 36 n degrees.
#include "client/Art/TenNumberWheelArt.h"

#include <cmath>
#include <string>

#include "client/Art/ChaseLightArt.h"
#include "client/Art/DiscPainter.h"
#include "client/Scenes/Style.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace art {

using platform::Color;

namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 57.2957795f;

}  // namespace

// The array is built on the first call and shared from then on, so the returned reference stays
// valid. The index is the number itself, so reordering the entries recolours the numbers.
const std::array<Color, 10>& TenNumberColours() {
    static const std::array<Color, 10> colours{
        Color::FromBytes(206, 62, 62),  Color::FromBytes(52, 112, 196), Color::FromBytes(64, 176, 96),
        Color::FromBytes(246, 150, 40), Color::FromBytes(140, 70, 190), Color::FromBytes(30, 160, 170),
        Color::FromBytes(220, 80, 140), Color::FromBytes(120, 150, 40), Color::FromBytes(90, 90, 200),
        Color::FromBytes(200, 120, 60),
    };
    return colours;
}

platform::SpritePtr TenNumberWheelDisc(int diameter) {
    const float radius = static_cast<float>(diameter) / 2;
    return PaintDisc(
        diameter,
        [radius](float x, float down, float d) {
            // Swapping the usual atan2 arguments puts zero at the top and makes the angle grow
            // clockwise. Adding 360 keeps the fmod input positive, and 18 is the half segment. A
            // point 10 degrees left of the top gives -10 + 378 = 368, then 8, which is in segment
            // 0.
            const float clockwise = std::fmod(std::atan2(x, -down) * kDegrees + 360 + 18, 360.0f);
            const int segment = static_cast<int>(clockwise / 36) % 10;
            const float fromEdge = std::fmod(clockwise, 36.0f);
            // Rim and hub are decided before the dividing lines, so the lines run only between
            // them.
            if (d > radius * 0.94f) return style::kAccent;
            if (d < radius * 0.2f) return style::kPanel;
            // The line takes 0.8 degrees on each side of a border; being an angle, it widens
            // towards the rim.
            if (fromEdge < 0.8f || fromEdge > 35.2f) return style::kFeltLine;
            // The share of black grows with the distance, from 5% at the hub to 23.5% at the rim.
            return Mix(TenNumberColours()[static_cast<size_t>(segment)], Color{0, 0, 0, 1},
                       0.25f * d / radius);
        },
        "ten-number wheel");
}

// Positions are measured clockwise from the top with y up, hence sine for x and cosine for y.
// These angles must match the segment centres in TenNumberWheelDisc, or the labels drift off their
// colours.
void AddTenNumberLabels(platform::Object* disc, float radius, float fontSize) {
    for (int n = 0; n < 10; ++n) {
        const float a = static_cast<float>(36 * n) / kDegrees;
        platform::Text* label = platform::ui::CreateText(
            disc, "Number" + std::to_string(n), std::to_string(n), fontSize,
            {fontSize * 1.8f, fontSize * 1.3f}, {radius * std::sin(a), radius * std::cos(a)}, style::kText);
        label->SetBold(true);
        // A positive rotation turns counter-clockwise, so the clockwise turn is negative; number 5
        // stands upside down at the bottom.
        platform::RectOf(label->GetObject()).SetRotation(static_cast<float>(-36 * n));
    }
}

// Four badges are requested because the one at index 3 is used. A corner radius of half the size
// makes the plain picture round.
std::array<platform::SpritePtr, 3> TenNumberBonusPictures(int size) {
    const std::vector<platform::SpritePtr> badges = BonusBadges(size, 4);
    const platform::SpritePtr plain = platform::SpriteShapes::RoundedRect(
        size, size, static_cast<float>(size) / 2, Color::FromBytes(150, 70, 10), 6, style::kAccent);
    return {plain, badges[1], badges[3]};
}

}  // namespace art
