// The facts about a drop that only the scene's objects can tell: the logic checks them in their place
// among the other refusals, so every refusal is decided and worded in one spot.
#pragma once

namespace plinko {

struct PlinkoSceneState {
    bool referencesAssigned = true;  // board area, peg container, spawn point and ball are all set
    bool ballHasParent = true;       // the ball sits under a rectangle it can be placed in
};

}  // namespace plinko
