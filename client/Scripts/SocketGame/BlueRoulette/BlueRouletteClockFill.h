// The Blue and Green roulette's round clock as a filled ring: the share of the round left, and a colour
// that turns from green to yellow after the last call and to red in the last five seconds.
#pragma once

#include "platform/core/Math.h"

struct BlueRouletteClockFill {
    float fill = 1;
    platform::Color colour;

    // `totalTime`: the round's length that a full ring stands for.
    static BlueRouletteClockFill For(int seconds, int totalTime);
};
