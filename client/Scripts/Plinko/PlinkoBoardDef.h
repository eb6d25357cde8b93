// Everything one drop needs, measured in board space by the scene: the board, its pegs, the ball,
// the spawn point, the 14 slots and the tunables. The geometry defaults describe the demo board,
// on which the default peg layout leaves 14 lanes, one above each slot.
#pragma once

#include <optional>
#include <vector>

#include "Plinko/PlinkoPeg.h"
#include "Plinko/PlinkoPoint.h"
#include "Plinko/PlinkoRect.h"

namespace plinko {

struct PlinkoBoardDef {
    static constexpr int kSlotCount = 14;

    // Slots under the default layout's last row: one in each of its 12 gaps and one beyond each end.
    static std::vector<std::optional<PlinkoPoint>> DemoSlots() {
        std::vector<std::optional<PlinkoPoint>> slots;
        for (int k = 0; k < kSlotCount; ++k) slots.push_back(PlinkoPoint{(k - 6.5f) * 30.f, -420.f});
        return slots;
    }

    PlinkoRect boardArea{-200.f, -430.f, 400.f, 430.f};
    std::vector<PlinkoPeg> pegs;  // the peg container's direct children, in child order
    PlinkoPoint spawnPoint{0.f, -5.f};
    std::vector<std::optional<PlinkoPoint>> slots = DemoSlots();  // an empty entry is an unassigned slot
    float ballRadius = 2.8284271f;                                // a 4 x 4 ball
    float gridCellSize = 6.f;
    float clearancePadding = 2.f;
    float rowMoveDuration = 0.12f;
    float finalMoveDuration = 0.25f;
};

}  // namespace plinko
