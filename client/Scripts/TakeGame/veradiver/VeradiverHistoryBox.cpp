// The history cell's two labels.
#include "TakeGame/veradiver/VeradiverHistoryBox.h"

void VeradiverHistoryBox::Start() {
    if (set_) return;  // filled before the scene started
    if (winNoTxt) winNoTxt->SetText("");
    if (bonusTxt) bonusTxt->SetText("");
}

void VeradiverHistoryBox::setHistory(int number, int bonus) {
    set_ = true;
    const bool none = number == -1;
    if (winNoTxt) winNoTxt->SetText(none ? "" : std::to_string(number));
    if (bonusTxt) bonusTxt->SetText(none ? "" : BonusText(bonus, labelledFrom_));
}
