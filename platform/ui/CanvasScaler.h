// How a canvas scales with the screen: constant (one canvas unit per pixel) or scaled with the screen size
// against a reference resolution, matching width or height by a weight in log space, so a screen twice
// as wide and twice as tall gives scale 2 whatever the weight.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// scale = 2^lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match)
float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 reference) { reference_ = reference; }
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    float ScaleFor(Vec2 screen) const;

private:
    Mode mode_ = Mode::ScaleWithScreenSize;
    Vec2 reference_{1366, 768};
    float match_ = 0.5f;
};

}  // namespace platform
