// Chip selection and its binding to the chips' clicks.
#include "TakeGame/TakeCoinSelectionManager.h"

// Keeps one chip selected at a time: clicks lead to SelectCoin, which moves the selection and
// plays the sound. Start binds the clicks, then selects the first chip in silence.
void TakeCoinSelectionManager::Start() {
    for (const platform::Ref<TakeCoinButton>& coin : coins) {
        platform::Button* button = coin ? coin->ButtonOf() : nullptr;
        // A chip without a button gets no listener but still belongs to the group.
        if (!button) continue;
        TakeCoinButton* chip = coin.Get();
        button->AddClickListener(*this, [this, chip](platform::Button&) { SelectCoin(chip); });
    }
    setDefaultCoin();
}

void TakeCoinSelectionManager::setDefaultCoin() {
    for (const platform::Ref<TakeCoinButton>& coin : coins)
        if (coin) coin->SetSelected(false);
    curreentCoin = coins.empty() ? platform::Ref<TakeCoinButton>() : coins.front();
    if (curreentCoin) curreentCoin->SetSelected(true);
}

void TakeCoinSelectionManager::SelectCoin(TakeCoinButton* coin) {
    if (!coin) return;
    // The old chip goes off first, so clicking the chip already selected leaves it on.
    if (curreentCoin) curreentCoin->SetSelected(false);
    curreentCoin = platform::Ref<TakeCoinButton>(coin);
    coin->SetSelected(true);
    if (selectionSound) selectionSound();
}
