// The history cell's text and colour.
#include "TakeGame/AmericanFunRlt/AmericanFunRltHistoryBox.h"

#include <algorithm>
#include <string>

namespace {

// Writes one history cell, testing the special values first and then the black and red lists for
// the colour.
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kGreen{0, 1, 0, 1};
constexpr platform::Color kRed{1, 0, 0, 1};

}  // namespace

void AmericanFunRltHistoryBox::setHistory(int WinNo, int) {
    if (!winNoTxt) return;
    if (WinNo == -1) {
        winNoTxt->SetText("");
        winNoTxt->SetColor(kWhite);
        return;
    }
    // The double zero has a code of its own, so it is caught before std::to_string would print
    // that code in place of "00".
    if (WinNo == RouletteColours::kDoubleZero) {
        winNoTxt->SetText("00");
        winNoTxt->SetColor(kGreen);
        return;
    }
    winNoTxt->SetText(std::to_string(WinNo));
    if (WinNo == 0) {
        winNoTxt->SetColor(kGreen);
    } else if (std::ranges::find(blackNo, WinNo) != blackNo.end()) {
        winNoTxt->SetColor(kWhite);
    } else if (std::ranges::find(redNo, WinNo) != redNo.end()) {
        winNoTxt->SetColor(kRed);
    }
}
