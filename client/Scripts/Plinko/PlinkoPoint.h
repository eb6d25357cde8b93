// A point or an offset in board space, in board units: the only vector type of the plinko logic.
// Plain float arithmetic, so distances come out the same wherever they are computed.
#pragma once

namespace plinko {

struct PlinkoPoint {
    float x = 0.f;
    float y = 0.f;

    friend PlinkoPoint operator+(PlinkoPoint a, PlinkoPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend PlinkoPoint operator-(PlinkoPoint a, PlinkoPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend PlinkoPoint operator*(PlinkoPoint a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(PlinkoPoint a, PlinkoPoint b) = default;

    float Dot(PlinkoPoint o) const { return x * o.x + y * o.y; }
    float SqrMagnitude() const { return Dot(*this); }
};

}  // namespace plinko
