// The ten-number wheels drawn in code: ten coloured segments clockwise from the top, each number's colour
// (shared with the history pictures), the number labels turned with their segments, and the three
// bonus pictures of the wheel games with a bonus picture (a plain badge, "2x", "4x"). Number n's
// segment is centred at 36 n degrees clockwise of the top, so a z rotation of 36 n puts it on top.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace art {

const std::array<platform::Color, 10>& TenNumberColours();
platform::SpritePtr TenNumberWheelDisc(int diameter);
// Labels "Number<n>" on the disc at `radius` from its centre, each turned to read outwards.
void AddTenNumberLabels(platform::Object* disc, float radius, float fontSize);
// The bonus pictures for bonuses other than 2 and 4, for 2, and for 4.
std::array<platform::SpritePtr, 3> TenNumberBonusPictures(int size);

}  // namespace art
