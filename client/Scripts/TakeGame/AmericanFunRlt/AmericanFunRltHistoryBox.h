// One history cell of the double-zero roulette: the number in its colour (red, white for black, green
// for 0 and "00"); -1 empties it.
#pragma once

#include <array>

#include "Roulette/RouletteColours.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class AmericanFunRltHistoryBox : public platform::Component {
public:
    platform::Ref<platform::Text> winNoTxt;
    std::array<int, 18> blackNo = RouletteColours::blackNo;
    std::array<int, 18> redNo = RouletteColours::redNo;

    // The scene makes `winNoTxt` empty; this is the only thing that writes it.
    void setHistory(int WinNo, int Bonus);
};
