// A row, column or whole-grid button: a click or a held press asks to stake (primary) or take back
// (secondary) one chip on each of its members; the controller subscribes and applies the whole placing
// rule to each member on its own. It holds no stake itself: the shared spot gives it the long press.
#pragma once

#include <vector>

#include "Betting/BetSpot.h"
#include "TakeGame/RoruzoZad/TplFunBetPos.h"
#include "platform/core/Event.h"

class RowColAll : public BetSpot {
public:
    std::vector<platform::Ref<TplFunBetPos>> members;  // set when the board is initialised
    platform::Event<RowColAll&> OnPlace, OnRemove;

    RowColAll() { betIndex = 0; }

protected:
    void Start() override;
    void Act(platform::PointerButton button) override;
    void OnPointerEntered() override {}
    void OnPointerLeft() override;
};
