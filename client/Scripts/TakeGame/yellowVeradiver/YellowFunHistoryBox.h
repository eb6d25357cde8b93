// One history cell of the yellow game: the number and, for a bonus above 1, the bonus as "Nx".
#pragma once

#include <string>

#include "TakeGame/veradiver/VeradiverHistoryBox.h"

class YellowFunHistoryBox : public VeradiverHistoryBox {
public:
    static constexpr int kLabelledFrom = 2;
    YellowFunHistoryBox() : VeradiverHistoryBox(kLabelledFrom) {}
    static std::string BonusText(int bonus) { return VeradiverHistoryBox::BonusText(bonus, kLabelledFrom); }
};
