// A betting spot of the roulette and spin tables: the shared spot (stake, limits, glow, long press) whose
// click places (primary) or removes (secondary) through the manager it reports to. How the stake shows,
// and what one act does, each kind of spot says for itself.
#pragma once

#include "Betting/BetSpot.h"

class BetPosManager;

class SpinBetPos : public BetSpot {
public:
    platform::Ref<BetPosManager> manager;

    bool IsInteractable() const { return IsEnabled(); }
    void SetInteractable(bool interactable) { SetEnabled(interactable); }

protected:
    void Act(platform::PointerButton button) override;
};
