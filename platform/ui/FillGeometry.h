// The visible part of a filled image as triangles in the unit square (u right, v up): horizontal and
// vertical fills cut a strip from the origin side, the radial fill sweeps a fan around the centre from
// the origin direction. Pure math, used by the renderer.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where a fill starts: horizontal Left or Right, vertical Bottom or Top, radial one of the four sides.
namespace FillOrigin {
constexpr int Left = 0, Right = 1;
constexpr int Bottom = 0, Top = 1;
constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

// Three points per triangle; empty when nothing shows.
std::vector<Vec2> FillTriangles(FillMethod method, int origin, bool clockwise, float amount);
// The same into a reused buffer (cleared first).
void FillTriangles(FillMethod method, int origin, bool clockwise, float amount, std::vector<Vec2>& out);

}  // namespace platform
