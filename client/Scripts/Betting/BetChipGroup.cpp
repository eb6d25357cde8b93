// Chip selection and its binding to the chips' clicks.
#include "Betting/BetChipGroup.h"

void BetChipGroup::Start() {
    for (const platform::Ref<BetChip>& coin : coins) {
        platform::Button* button = coin ? coin->ButtonOf() : nullptr;
        if (!button) continue;
        BetChip* chip = coin.Get();
        button->AddClickListener(*this, [this, chip](platform::Button&) { SelectCoin(chip); });
    }
    setDefaultCoin();
}

// Every chip goes to its normal look first, whichever was selected before. With no chips,
// `curreentCoin` ends empty and the session's chip value keeps what it had.
void BetChipGroup::setDefaultCoin() {
    for (const platform::Ref<BetChip>& coin : coins)
        if (coin) coin->SetSelected(false);
    curreentCoin = coins.empty() ? platform::Ref<BetChip>() : coins.front();
    if (curreentCoin) curreentCoin->SetSelected(true);
}

void BetChipGroup::SelectCoin(BetChip* coin) {
    if (!coin) return;
    // Off before on: a tap on the chip already selected ends selected, where the reverse order
    // would leave it off.
    if (curreentCoin) curreentCoin->SetSelected(false);
    curreentCoin = platform::Ref<BetChip>(coin);
    coin->SetSelected(true);
    if (selectionSound) selectionSound();
}
