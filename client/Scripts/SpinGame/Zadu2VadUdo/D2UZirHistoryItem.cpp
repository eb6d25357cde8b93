// Filling a last-results cell.
#include "SpinGame/Zadu2VadUdo/D2UZirHistoryItem.h"

// Fills one cell of the results strip. The cell starts blank unless setHistory has already run, a
// fact that filled_ carries from there to Start.
void D2UZirHistoryItem::Start() {
    if (filled_) return;  // the game may fill the strip before the cell's first frame
    if (historyImage) {
        historyImage->SetSprite(nullptr);
        historyImage->SetEnabled(false);
    }
    if (txtBonus) txtBonus->SetText("");
    if (txtWinNo) txtWinNo->SetText("");
}

std::string D2UZirHistoryItem::BonusText(int bonus) {
    return bonus > 1 ? std::to_string(bonus) + "x" : std::string();
}

void D2UZirHistoryItem::setHistory(platform::SpritePtr hisImgSprite, int winNo, int bonus) {
    filled_ = true;
    if (historyImage) {
        historyImage->SetSprite(std::move(hisImgSprite));
        // Start switches the image off on a blank cell, so filling it has to switch it on again.
        historyImage->SetEnabled(true);
    }
    if (txtWinNo) txtWinNo->SetText(std::to_string(winNo));
    if (txtBonus) txtBonus->SetText(BonusText(bonus));
}
