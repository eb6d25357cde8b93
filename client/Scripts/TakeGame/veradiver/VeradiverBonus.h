// What a Ver Adiver round shows for its bonus multiplier: the popup for any bonus above 1, the bonus
// picture (its own for 2 and 4, the first for every other value) and, after a win, the coin shower on the
// bonuses the game's round settings name.
#pragma once

#include "TakeGame/TakeRoundSettings.h"

struct VeradiverBonusLook {
    bool popup = false;
    int picture = 0;  // entry of the three bonus pictures
    bool coinShower = false;
    bool operator==(const VeradiverBonusLook&) const = default;
};

struct VeradiverBonus {
    static int PictureOf(int bonus) { return bonus == 4 ? 2 : bonus == 2 ? 1 : 0; }
    static VeradiverBonusLook Of(int bonus, bool won, const TakeRoundSettings& game) {
        return {.popup = bonus > 1,
                .picture = PictureOf(bonus),
                .coinShower = won && game.StartsCoinShower(bonus)};
    }
};
