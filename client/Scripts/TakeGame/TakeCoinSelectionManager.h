// The chips as one radio group: the first chip is the default, a tap selects another with its sound.
#pragma once

#include <functional>
#include <vector>

#include "TakeGame/TakeCoinButton.h"
#include "platform/core/Component.h"

class TakeCoinSelectionManager : public platform::Component {
public:
    std::vector<platform::Ref<TakeCoinButton>> coins;
    platform::Ref<TakeCoinButton> curreentCoin;
    // Played on a tap (the game's chip selection sound).
    std::function<void()> selectionSound;

    void setDefaultCoin();
    void SelectCoin(TakeCoinButton* coin);

protected:
    void Start() override;
};
