// The double-zero roulette's scene ("AmericanFunRlt"): the table with its chips and spots, the wheel and
// ball, the figures, clock, message line and history, the betting buttons, and the game's components
// wired to them.
#pragma once

#include "platform/core/Scene.h"

namespace scenes {

void BuildAmericanFunRltScene(platform::Scene& scene);

}  // namespace scenes
