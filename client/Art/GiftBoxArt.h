// The bonus popup's pictures made in code: a closed gift box (ribbon and bow), the open box with its lid
// lifted, and the frames of a bursting star for the explosion. No image files.
#pragma once

#include <vector>

#include "platform/ui/Sprite.h"

namespace art {

platform::SpritePtr ClosedGiftBox(int size);
platform::SpritePtr OpenGiftBox(int size);
std::vector<platform::SpritePtr> ExplosionFrames(int size, int frameCount);

}  // namespace art
