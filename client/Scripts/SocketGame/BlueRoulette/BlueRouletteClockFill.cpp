// The ring's share and colour bands.
#include "SocketGame/BlueRoulette/BlueRouletteClockFill.h"

#include <algorithm>

// Turns the seconds left into a ring share and a colour: 30 of 40 gives 0.75 in green, 15 is
// already yellow and 5 already red. A total of zero or less gives an empty ring instead of a
// division by zero.
BlueRouletteClockFill BlueRouletteClockFill::For(int seconds, int totalTime) {
    constexpr platform::Color kGreen{0.19215687f, 1, 0, 0.6392157f};
    constexpr platform::Color kYellow{0.95686275f, 0.98039216f, 0, 0.6392157f};
    constexpr platform::Color kRed{1, 0, 0, 0.6392157f};
    const float share = totalTime > 0 ? static_cast<float>(seconds) / static_cast<float>(totalTime) : 0;
    return {.fill = std::clamp(share, 0.0f, 1.0f),
            .colour = seconds > 15  ? kGreen
                      : seconds > 5 ? kYellow
                                    : kRed};
}
