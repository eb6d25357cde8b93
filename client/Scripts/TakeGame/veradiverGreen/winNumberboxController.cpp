// Showing and hiding the number board.
#include "TakeGame/veradiverGreen/winNumberboxController.h"

#include "platform/core/Object.h"

// Swaps the board's picture by number or hides it. Either call sets set_, even with a number
// outside the sprites, so Start hides only a board that neither has touched.
void winNumberboxController::Start() {
    if (!set_) hideWinNumberBoard();
}

void winNumberboxController::showCurrentWinSymbol(int number) {
    set_ = true;
    if (!board || number < 0 || static_cast<size_t>(number) >= sprites.size()) return;
    board->SetSprite(sprites[static_cast<size_t>(number)]);
    board->GetObject().SetActive(true);
}

void winNumberboxController::hideWinNumberBoard() {
    set_ = true;
    if (board) board->GetObject().SetActive(false);
}
