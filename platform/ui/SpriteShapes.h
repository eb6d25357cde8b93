// Simple shapes drawn into sprites in code, with anti-aliased edges, so the client's artwork can be made
// without image files: filled and rounded rectangles (optionally outlined), circles and rings.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace platform::SpriteShapes {

SpritePtr FilledRect(int width, int height, Color fill);
// `border` pixels of `borderColor` inside the edge; 0 for none.
SpritePtr RoundedRect(int width, int height, float radius, Color fill, float border = 0,
                      Color borderColor = {});
SpritePtr Circle(int diameter, Color fill);
SpritePtr Ring(int diameter, float thickness, Color color);

}  // namespace platform::SpriteShapes
