// Selecting chips.
#include "Roulette/RouletteCoinSelectionManager.h"

#include "Shell/AudioManager.h"

// Keeps one chip lit by clearing the old glow before lighting the new one, so picking the current
// chip again still ends with it lit. The default is chosen silently; without a first chip,
// curreentCoin is left alone.
void RouletteCoinSelectionManager::setDefaultCoin() {
    for (auto& coin : coins)
        if (coin) coin->SetSelected(false);
    if (coins.empty() || !coins.front()) return;
    curreentCoin = coins.front();
    curreentCoin->SetSelected(true);
}

void RouletteCoinSelectionManager::SelectCoin(RouletteCoin& coin) {
    if (curreentCoin) curreentCoin->SetSelected(false);
    curreentCoin = &coin;
    coin.SetSelected(true);
    PlaySelectionSound();
}

void RouletteCoinSelectionManager::PlaySelectionSound() const {
    if (AudioManager* audio = AudioManager::Instance()) audio->FunGreen_PlayChipSelection();
}
