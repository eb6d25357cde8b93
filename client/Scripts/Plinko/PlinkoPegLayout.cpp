// Peg positions of the triangular field.
#include "Plinko/PlinkoPegLayout.h"

namespace plinko {

std::vector<PlinkoPoint> PlinkoPegLayout::Layout() const {
    std::vector<PlinkoPoint> pegs;
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i <= r; ++i) {
            // Subtracting half the row number centres the row: with the defaults, row 2 has pegs
            // at x -30, 0 and 30, and y -30 - 30 * 2 = -90.
            pegs.push_back({(static_cast<float>(i) - static_cast<float>(r) * 0.5f) * spacingX,
                            topY - spacingY * static_cast<float>(r)});
        }
    }
    return pegs;
}

void PlinkoPegLayout::GeneratePegs(std::vector<PlinkoPoint>& container) const {
    container = Layout();
}

}  // namespace plinko
