// A position of the Blue and Green roulette's table: the shared roulette position, reporting to the
// game's controller.
#pragma once

#include "Roulette/RouletteBetPos.h"

class BlueRouletteBetPos : public RouletteBetPos {};
