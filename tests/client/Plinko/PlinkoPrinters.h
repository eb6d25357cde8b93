// Readable failure messages for the plinko value types.
#pragma once

#include <ostream>

#include "Plinko/GridNode.h"
#include "Plinko/PlinkoPoint.h"

namespace plinko {
inline void PrintTo(const GridNode& n, std::ostream* os) {
    *os << "(" << n.x << ", " << n.y << ")";
}
inline void PrintTo(const PlinkoPoint& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
}  // namespace plinko
