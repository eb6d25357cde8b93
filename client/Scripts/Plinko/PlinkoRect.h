// The board's rectangle in its own space: the bounds of every path the ball may take.
#pragma once

namespace plinko {

struct PlinkoRect {
    float xMin = 0.f;
    float yMin = 0.f;
    float width = 0.f;
    float height = 0.f;

    float XMax() const { return xMin + width; }
    float YMax() const { return yMin + height; }
};

}  // namespace plinko
