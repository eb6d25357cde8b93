// Casino chips drawn in code: a coloured disc with the white edge marks of a chip, in a colour chosen by
// the chip's value, and a gold ring round the selected one. The value itself is a text over it.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace art {

platform::Color ChipColour(int value);
platform::SpritePtr ChipSprite(int diameter, platform::Color colour, bool selected = false);

}  // namespace art
