// Fill shapes in the unit square.
#include "platform/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

void AddQuad(std::vector<Vec2>& out, float u0, float v0, float u1, float v1) {
    out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 EdgePoint(float degrees) {
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    float t = 0.5f / std::max(std::fabs(cs), std::fabs(sn));
    return {0.5f + cs * t, 0.5f + sn * t};
}

void RadialFan(int origin, bool clockwise, float amount, std::vector<Vec2>& out) {
    static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
    float end = start + sweep;
    // The boundary turns at the corners (45 + k*90 degrees); every corner inside the sweep is a fan point
    // (at most five in a whole turn, so a fixed array).
    float angles[8] = {start};
    size_t count = 1;
    float step = clockwise ? -90.0f : 90.0f;
    float corner =
        clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    if (corner == start) corner += step;
    for (; (clockwise ? corner > end : corner < end) && count < 7; corner += step) angles[count++] = corner;
    angles[count++] = end;
    const Vec2 centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < count; ++i) {
        out.push_back(centre);
        out.push_back(EdgePoint(angles[i]));
        out.push_back(EdgePoint(angles[i + 1]));
    }
}

}  // namespace

std::vector<Vec2> FillTriangles(FillMethod method, int origin, bool clockwise, float amount) {
    std::vector<Vec2> out;
    FillTriangles(method, origin, clockwise, amount, out);
    return out;
}

void FillTriangles(FillMethod method, int origin, bool clockwise, float amount, std::vector<Vec2>& out) {
    out.clear();
    float a = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None || a >= 1.0f) {
        AddQuad(out, 0, 0, 1, 1);
        return;
    }
    if (a <= 0) return;
    switch (method) {
        case FillMethod::Horizontal:
            origin == FillOrigin::Right ? AddQuad(out, 1 - a, 0, 1, 1) : AddQuad(out, 0, 0, a, 1);
            break;
        case FillMethod::Vertical:
            origin == FillOrigin::Top ? AddQuad(out, 0, 1 - a, 1, 1) : AddQuad(out, 0, 0, 1, a);
            break;
        case FillMethod::Radial360:
            RadialFan(origin, clockwise, a, out);
            break;
        case FillMethod::None:
            break;
    }
}

}  // namespace platform
