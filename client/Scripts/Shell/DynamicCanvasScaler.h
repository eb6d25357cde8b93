// Chooses the canvas scaler's width-or-height match from the screen's aspect ratio (phone or tablet).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class DynamicCanvasScaler : public platform::Component {
public:
    platform::Vec2 referenceResolution{1366, 768};
    float phoneAspect = 1.7777778f;
    float tabletAspect = 1.3333334f;
    float phoneMatch = 1;
    float tabletMatch = 0.5f;

    // The match for a screen, with the aspect computed in 32-bit float as the thresholds assume.
    float MatchFor(int width, int height) const;

protected:
    void Awake() override;
};
