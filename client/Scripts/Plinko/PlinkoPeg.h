// One peg as the board sees it: its centre in board space and its measured radius
// (the largest distance from its pivot to a corner).
#pragma once

#include <vector>

#include "Plinko/PlinkoPoint.h"

namespace plinko {

struct PlinkoPeg {
    PlinkoPoint center;
    float radius = 0.f;

    // Pegs of one size at the given centres, in the same order.
    static std::vector<PlinkoPeg> Field(const std::vector<PlinkoPoint>& centers, float radius) {
        std::vector<PlinkoPeg> pegs;
        pegs.reserve(centers.size());
        for (PlinkoPoint c : centers) pegs.push_back({c, radius});
        return pegs;
    }
};

}  // namespace plinko
