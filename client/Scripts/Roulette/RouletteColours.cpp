// Colour look-ups over the two fixed sets.
#include "Roulette/RouletteColours.h"

#include <algorithm>

bool RouletteColours::IsRed(int number) {
    return std::ranges::find(redNo, number) != redNo.end();
}

bool RouletteColours::IsBlack(int number) {
    return std::ranges::find(blackNo, number) != blackNo.end();
}

RouletteColour RouletteColours::Of(int number) {
    if (number == 0 || number == kDoubleZero) return RouletteColour::Green;
    if (IsRed(number)) return RouletteColour::Red;
    if (IsBlack(number)) return RouletteColour::Black;
    return RouletteColour::None;
}
