// Round sprites painted per pixel: the loop over the pixels, the one-pixel blend at the disc's edge and
// the byte packing, with the colour at each pixel given by the caller. Shared by the chip, ball and
// wheel pictures, and the red/black/green of a roulette number shared by wheel and table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace art {

uint8_t ToByte(float v);
platform::Color Mix(platform::Color a, platform::Color b, float t);

// The colour at (x, y) from the disc's centre (y down), `d` the distance to it.
using DiscShade = std::function<platform::Color(float x, float y, float d)>;

// A disc of `diameter` pixels; nothing for a diameter under one.
platform::SpritePtr PaintDisc(int diameter, const DiscShade& shade, std::string name);

// The red, black or green a roulette number is shown in (37 stands for "00").
platform::Color RouletteNumberColour(int number);

}  // namespace art
