// The triangular peg field: row r holds r + 1 pegs centred on x = 0, rows spacingY apart from topY
// down. Positions are in the peg container's local space; making the peg objects is the scene's work.
#pragma once

#include <vector>

#include "Plinko/PlinkoPoint.h"

namespace plinko {

struct PlinkoPegLayout {
    int rows = 13;
    float spacingX = 30.f;
    float spacingY = 30.f;
    float topY = -30.f;

    // Row by row from the top, left to right within a row.
    std::vector<PlinkoPoint> Layout() const;
    // Replaces whatever the container held, so running it again never adds to the field.
    void GeneratePegs(std::vector<PlinkoPoint>& container) const;
};

}  // namespace plinko
