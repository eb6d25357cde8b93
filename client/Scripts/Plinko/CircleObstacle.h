// A peg grown by the ball's radius and the clearance padding: the ball's centre must stay outside it.
#pragma once

#include "Plinko/PlinkoPoint.h"

namespace plinko {

struct CircleObstacle {
    PlinkoPoint center;
    float radius = 0.f;
};

}  // namespace plinko
