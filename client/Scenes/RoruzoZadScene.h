// Roruzo Zad's scene ("RoruzoZad"): the three digit wheels in the middle with their needles, the Double
// board on the left and the Triple board with its tabs on the right, the Single board and the chips below,
// the three history strips under the wheels, the figures, clock and message line across the top and the
// betting and zoom buttons on the right; the layout changer and its backdrop wired to them.
#pragma once

#include "platform/core/Scene.h"

namespace scenes {

void BuildRoruzoZadScene(platform::Scene& scene);

}  // namespace scenes
