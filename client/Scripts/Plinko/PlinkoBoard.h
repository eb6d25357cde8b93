// The decisions of a plinko drop without the scene: whether a drop into a slot may start, the moves
// the ball makes (points and durations), and whether a drop is running. Every refusal is one log line
// and a result that says so; the scene's component only reads the result and plays the moves.
#pragma once

#include <optional>
#include <string>

#include "Plinko/PlinkoBoardDef.h"
#include "Plinko/PlinkoDropResult.h"
#include "Plinko/PlinkoPoint.h"
#include "Plinko/PlinkoSceneState.h"

namespace plinko {

class PlinkoBoard {
public:
    explicit PlinkoBoard(PlinkoBoardDef def = {});

    // The scene measures anew before each drop, so the settings stay open to change.
    PlinkoBoardDef& Def() { return def_; }
    const PlinkoBoardDef& Def() const { return def_; }

    // True from a drop's start until Land or Stop.
    bool IsAnimating() const { return animating_; }

    // Starts a drop from the spawn point into slotIndex. Refused while a drop runs (a warning) and on
    // any fault of the scene, the slots, the tunables or the way (an error); nothing changes then.
    PlinkoDropResult PlayToSlot(int slotIndex, PlinkoSceneState scene = {});

    // The moves from start into slotIndex, refused and logged as PlayToSlot would; starts nothing.
    PlinkoDropResult FindPath(PlinkoPoint start, int slotIndex) const;

    // The running drop reached its slot: logs the landing and frees the board.
    void Land();
    // The running drop was killed or its component disabled: frees the board, the ball stays put.
    void Stop();

private:
    std::optional<std::string> CheckSlots(int slotIndex) const;
    std::optional<std::string> CheckCellSize() const;
    PlinkoDropResult Plan(PlinkoPoint start, int slotIndex) const;
    PlinkoDropResult Moves(PlinkoPoint start, const std::vector<PlinkoPoint>& path) const;

    PlinkoBoardDef def_;
    bool animating_ = false;
    int droppingSlot_ = -1;
};

}  // namespace plinko
