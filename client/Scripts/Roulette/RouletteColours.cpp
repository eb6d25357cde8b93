// Colour look-ups over the two fixed sets.
#include "Roulette/RouletteColours.h"

#include <algorithm>

// Sorts a number into a colour by searching the two fixed sets, then derives the text colour and
// the voice clip from that one answer. Both go through Of, so they cannot disagree about a number.
bool RouletteColours::IsRed(int number) {
    return std::ranges::find(redNo, number) != redNo.end();
}

bool RouletteColours::IsBlack(int number) {
    return std::ranges::find(blackNo, number) != blackNo.end();
}

RouletteColour RouletteColours::Of(int number) {
    // Neither zero is in the red or black set, so without this test both would come out as None.
    if (number == 0 || number == kDoubleZero) return RouletteColour::Green;
    if (IsRed(number)) return RouletteColour::Red;
    if (IsBlack(number)) return RouletteColour::Black;
    return RouletteColour::None;
}

std::optional<platform::Color> RouletteColours::NumberTextColour(int number) {
    switch (Of(number)) {
        case RouletteColour::Green:
            return platform::Color{0, 1, 0, 1};
        case RouletteColour::Black:
            return platform::Color{1, 1, 1, 1};
        case RouletteColour::Red:
            return platform::Color{1, 0, 0, 1};
        case RouletteColour::None:
            break;
    }
    // Only None gets here: -1 or 38, for example, yields no colour.
    return std::nullopt;
}

int RouletteColours::VoiceOf(int number) {
    switch (Of(number)) {
        case RouletteColour::Green:
            return 1;
        case RouletteColour::Black:
            return 2;
        case RouletteColour::Red:
            return 3;
        case RouletteColour::None:
            break;
    }
    return 0;
}
