// A roulette wheel drawn in code for any pocket order: the pocket disc (rim, numbered ring coloured red,
// black or green, the pockets the ball falls into, the turned cone), the pocket numbers as texts turned
// with their pockets, and the ball. Pocket 0 is at the top and pocket i lies i pockets clockwise of it,
// at -i x 360 / count degrees. Knows nothing of spins.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace art {

struct RouletteWheelDef {
    std::vector<int> wheelOrder;  // numbers in pocket order; 37 stands for "00"
    float diameter = 320;
    bool doubleZero = true;  // 37 reads "00"
};

// Radii as fractions of the wheel's radius.
inline constexpr float kWheelNumberRadius = 0.82f;
inline constexpr float kWheelPocketRadius = 0.62f;  // where a resting ball lies

platform::SpritePtr RouletteWheelDisc(std::span<const int> wheelOrder, int diameter);
platform::SpritePtr RouletteBall(int diameter);

// The index of the pocket that holds the direction `degrees` (counter-clockwise from the top, in the
// wheel's own turn), for a wheel of `pocketCount` pockets.
int RoulettePocketAt(float degrees, int pocketCount);

// The wheel under `parent`: an element named "Wheel" with the disc and one text per pocket, named
// "Pocket <i>". The texts are returned in pocket order.
platform::Object* BuildRouletteWheel(platform::Object* parent, const RouletteWheelDef& def,
                                     std::vector<platform::Text*>* pocketTexts = nullptr);

}  // namespace art
