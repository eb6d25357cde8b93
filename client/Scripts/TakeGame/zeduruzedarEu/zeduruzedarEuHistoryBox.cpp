// The history cell's text and base.
#include "TakeGame/zeduruzedarEu/zeduruzedarEuHistoryBox.h"

#include "Roulette/RouletteColours.h"

// Fills a cell with a number over the base picture that BaseOf picks. A number that is neither 0,
// black nor red gets nullopt, and setHistory then writes its text but leaves the base as it was.
// set_ keeps Start from blanking a cell already filled.
std::optional<size_t> zeduruzedarEuHistoryBox::BaseOf(int number) {
    if (number == 0) return kZeroBase;
    if (RouletteColours::IsBlack(number)) return kBlackBase;
    if (RouletteColours::IsRed(number)) return kRedBase;
    return std::nullopt;
}

void zeduruzedarEuHistoryBox::Start() {
    if (set_) return;  // filled before its first frame
    if (winNoTxt) winNoTxt->SetText("");
    if (baseImage) baseImage->SetSprite(colorBase[kBlackBase]);
}

void zeduruzedarEuHistoryBox::setHistory(int WinNo, int) {
    set_ = true;
    if (WinNo == -1) {
        if (winNoTxt) winNoTxt->SetText("");
        if (baseImage) baseImage->SetSprite(colorBase[kBlackBase]);
        return;
    }
    if (winNoTxt) winNoTxt->SetText(std::to_string(WinNo));
    if (std::optional<size_t> base = BaseOf(WinNo); base && baseImage) baseImage->SetSprite(colorBase[*base]);
}
