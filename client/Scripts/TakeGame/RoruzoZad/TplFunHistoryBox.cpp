// The history cell's text; one written before the cell starts is kept.
#include "TakeGame/RoruzoZad/TplFunHistoryBox.h"

void TplFunHistoryBox::Start() {
    if (!set_ && winNoTxt) winNoTxt->SetText("");
}

void TplFunHistoryBox::setHistory(const std::string& text, int) {
    set_ = true;
    if (winNoTxt) winNoTxt->SetText(text);
}
