// A 2D affine transform (rotation, scale, translation) for the UI's y-up world space. Column-major:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty. Pure math; the renderer and hit testing share it.
#pragma once

#include <cmath>
#include <numbers>

#include "platform/core/Math.h"

namespace platform {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // A degenerate transform (zero scale) has no inverse; it maps everything to its origin instead.
    Affine2 Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -tx, -ty};
        float inv = 1.0f / det;
        Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // Translate * rotate (degrees, counter-clockwise) * scale.
    static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
        float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        float cs = degrees == 0 ? 1.0f : std::cos(rad);
        float sn = degrees == 0 ? 0.0f : std::sin(rad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    // Counter-clockwise rotation of the x axis, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
};

}  // namespace platform
