// The colours of roulette numbers: the 18 red and 18 black numbers; 0 and "00" (37) are green.
// Used by the history cells of every roulette; knows nothing of tables or stakes.
#pragma once

#include <array>
#include <optional>

#include "platform/core/Math.h"

enum class RouletteColour { Green, Red, Black, None };

struct RouletteColours {
    static constexpr std::array<int, 18> redNo{1,  3,  5,  7,  9,  12, 14, 16, 18,
                                               19, 21, 23, 25, 27, 30, 32, 34, 36};
    static constexpr std::array<int, 18> blackNo{2,  4,  6,  8,  10, 11, 13, 15, 17,
                                                 20, 22, 24, 26, 28, 29, 31, 33, 35};
    static constexpr int kDoubleZero = 37;

    static bool IsRed(int number);
    static bool IsBlack(int number);
    // Green for 0 and 37 ("00"), None for anything that is not a roulette number.
    static RouletteColour Of(int number);
    // How the revealed number is written: green for 0, white for black, red for red; nothing otherwise
    // (the text keeps its colour).
    static std::optional<platform::Color> NumberTextColour(int number);
    // The colour voice's clip: 1 green, 2 black, 3 red; 0 for no roulette number.
    static int VoiceOf(int number);
};
