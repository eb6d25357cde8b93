// The log-space blend of width and height scales.
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Blends the two ratios in log space: a screen twice as wide and equally tall gives 2^0.5, about
// 1.41, at match 0.5.
float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float matchWidthOrHeight) {
    // Zero or negative sizes have no usable logarithm, so the scale stays 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (mode_ == Mode::ConstantPixelSize) return 1;
    return ScaleWithScreenSize(screen, reference_, match_);
}

}  // namespace platform
