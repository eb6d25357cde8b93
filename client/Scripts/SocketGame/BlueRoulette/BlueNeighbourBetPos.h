// A call-bet group button of the Blue and Green roulette: the shared group button, reporting to the
// game's controller.
#pragma once

#include "Roulette/NeighbourBetPos.h"

class BlueNeighbourBetPos : public NeighbourBetPos {};
