// The two chase-light games' scenes ("DizirAviro", "Zereduza"): the picture positions in a ring with the
// bonus picture inside it, the chips below, the figures and clock across the top, the message line, the
// history cells and the betting buttons on the right, the coin shower and, for Zereduza, the player's
// name, the clock-base blink, confetti and the bonus effect; the game's components wired to them.
#pragma once

#include "platform/core/Scene.h"

namespace scenes {

void BuildDizirAviroScene(platform::Scene& scene);
void BuildZereduzaScene(platform::Scene& scene);

}  // namespace scenes
