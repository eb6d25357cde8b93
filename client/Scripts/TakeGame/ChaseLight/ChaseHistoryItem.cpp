// Filling a history cell.
#include "TakeGame/ChaseLight/ChaseHistoryItem.h"

#include <string>

#include "platform/core/Object.h"

// Blanks the cell on waking, then fills it with a drawn position through setHistory. The
// missing-element checks let games leave out labels. Positions count from 0 inside, so number 4 is
// labelled 5.
void ChaseHistoryItem::Awake() {
    if (historyImage) {
        historyImage->SetSprite(nullptr);
        historyImage->GetObject().SetActive(false);
    }
    if (txtBonus) txtBonus->SetText("");
    if (txtPos) txtPos->SetText("");
}

void ChaseHistoryItem::setHistory(int number, const platform::SpritePtr& picture, int bonus) {
    if (historyImage) {
        historyImage->SetSprite(picture);
        historyImage->GetObject().SetActive(true);
    }
    if (txtPos) txtPos->SetText(std::to_string(number + 1));
    if (txtBonus) txtBonus->SetText(bonus >= labelledBonusFrom ? std::to_string(bonus) + "x" : "");
}
