// The chase-light games' pictures made in code: twelve position pictures (a symbol in white on a tile of
// its own colour), the bonus badges reading "2x" to "10x", and the frames of a falling coin shower.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

#include "platform/ui/Sprite.h"

namespace art {

// Position pictures 0 .. count - 1 (at most twelve distinct ones; more repeat).
std::vector<platform::SpritePtr> ChasePictures(int size, int count);
// Badges for bonus 1 .. count: entry k - 1 shows "kx".
std::vector<platform::SpritePtr> BonusBadges(int size, int count);
// Tiles for the numbers 0 .. fills.size() - 1: number i drawn in white on a rounded tile of fill i.
std::vector<platform::SpritePtr> NumberTiles(int size, std::span<const platform::Color> fills);
std::vector<platform::SpritePtr> CoinShowerFrames(int width, int height, int frameCount);

}  // namespace art
