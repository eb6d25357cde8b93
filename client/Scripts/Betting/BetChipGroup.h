// A table's chips as one radio group, for every family: the first chip is the default, a tap selects
// another with its sound.
#pragma once

#include <functional>
#include <vector>

#include "Betting/BetChip.h"
#include "platform/core/Component.h"

class BetChipGroup : public platform::Component {
public:
    std::vector<platform::Ref<BetChip>> coins;
    platform::Ref<BetChip> curreentCoin;
    // Played on a tap (the game's chip selection sound).
    std::function<void()> selectionSound;

    void setDefaultCoin();
    void SelectCoin(BetChip* coin);

protected:
    void Start() override;
};
