// The group button's acts on its members.
#include "Roulette/NeighbourBetPos.h"

#include "Roulette/BetPosManager.h"

// Passes one act on to the manager once for each member in list order, under this button's own
// betIndex; an empty member is skipped, and without a manager nothing happens.
void NeighbourBetPos::Start() {
    Highlight(false);
    SpinBetPos::Start();
}

void NeighbourBetPos::Act(platform::PointerButton button) {
    if (!manager) return;
    for (auto& member : members) {
        if (!member) continue;
        if (button == platform::PointerButton::Primary) manager->PlaceBet(betIndex, *member);
        if (button == platform::PointerButton::Secondary) manager->RemoveBet(betIndex, *member);
    }
}
