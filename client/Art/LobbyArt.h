// Pictures of the lobby and login decorations made from pixels: the paging arrows' chevron, the gold glow,
// the snow flake and the seasonal cap.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace art {

// A chevron pointing right (or left) filling a size x size square.
platform::SpritePtr Chevron(int size, bool pointsRight, platform::Color color);
// A soft golden light, brightest in the middle.
platform::SpritePtr GoldGlow(int width, int height);
// A soft white dot.
platform::SpritePtr SnowFlake(int diameter);
// A red cap with a white brim and bobble, tip to the right, on a width x (width * 5 / 6) picture.
platform::SpritePtr SeasonalCap(int width);

}  // namespace art
