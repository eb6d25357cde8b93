// A group button of a roulette table (a call bet): a click or a long-press repeat stakes every member in
// order, each member under its own rules (its button, limits and the balance), so a member that refuses
// is skipped and the others still take their chip.
#pragma once

#include <vector>

#include "Roulette/SpinBetPos.h"

class NeighbourBetPos : public SpinBetPos {
public:
    std::vector<platform::Ref<SpinBetPos>> members;

protected:
    void Start() override;
    void Act(platform::PointerButton button) override;
};
