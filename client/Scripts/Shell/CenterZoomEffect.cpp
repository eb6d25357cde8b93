// Scale by distance from the centre.
#include "Shell/CenterZoomEffect.h"

#include <algorithm>
#include <cmath>

// Scales each item by its sideways distance from the viewport's origin, blending from `maxScale`
// at zero to `minScale` at `zoomDistance` and beyond. With the defaults, 150 units off gives t =
// 0.5 and a scale of 1.0.
float CenterZoomEffect::ScaleAt(float x, float minScale, float maxScale, float zoomDistance) {
    // A `zoomDistance` of zero or less gives `minScale` everywhere and avoids the division.
    float t = zoomDistance > 0 ? std::clamp(std::abs(x) / zoomDistance, 0.0f, 1.0f) : 1.0f;
    return maxScale + (minScale - maxScale) * t;
}

void CenterZoomEffect::Update() {
    if (!viewport) return;
    for (const auto& item : items) {
        if (!item) continue;
        float x = viewport->InverseTransformPoint(item->WorldPosition()).x;
        float scale = ScaleAt(x, minScale, maxScale, zoomDistance);
        item->SetLocalScale({scale, scale});
    }
}
