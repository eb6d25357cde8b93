// Where a spot's clicks go.
#include "Roulette/SpinBetPos.h"

#include "Roulette/BetPosManager.h"

using platform::PointerButton;

// Routes a click to the manager with this spot and its betIndex; without a manager nothing
// happens.
void SpinBetPos::Act(PointerButton button) {
    if (!manager) return;
    if (button == PointerButton::Primary) manager->PlaceBet(betIndex, *this);
    if (button == PointerButton::Secondary) manager->RemoveBet(betIndex, *this);
}
