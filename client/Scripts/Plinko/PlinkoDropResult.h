// What a drop request came to: refused with the logged line, or the moves the ball is to make.
#pragma once

#include <string>
#include <vector>

#include "Plinko/PlinkoPoint.h"

namespace plinko {

struct PlinkoDropResult {
    bool ok = false;
    // points[0] is where the ball is placed; the ball then moves to points[1], points[2] ... in turn,
    // the last being the slot's exact position.
    std::vector<PlinkoPoint> points;
    std::vector<float> durations;  // durations[k] is the move to points[k + 1], in seconds
    std::string error;             // the line logged when refused
};

}  // namespace plinko
