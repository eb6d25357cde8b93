// The padding table and the arrow thresholds.
#include "Shell/LobbyRowRules.h"

#include <algorithm>

namespace LobbyRowRules {

// Plain arithmetic on the values passed in, with no state kept. A position p spans only the hidden
// width, content minus viewport, so a step given in viewports is divided by that width before it
// is added to p.
RowPadding PaddingFor(int shownButtons, float defaultLeftPad) {
    switch (shownButtons) {
        case 1:
            return {438, false};
        case 2:
            return {300, false};
        case 3:
            return {160, false};
        default:
            return {defaultLeftPad, shownButtons > 4};
    }
}

ArrowStates ScrollArrows(float p) {
    return {p > 0.01f, p < 0.99f};
}

float ScrollTarget(float p, int direction, float contentWidth, float viewportWidth) {
    float scrollable = contentWidth - viewportWidth;
    if (scrollable <= 0) return p;
    // Content 3000 in a viewport of 1000 hides 2000, so a press to the right moves p from 0 to
    // 0.5.
    return std::clamp(p + static_cast<float>(direction) * viewportWidth / scrollable, 0.0f, 1.0f);
}

bool Scrollable(float contentWidth, float viewportWidth, float threshold) {
    return contentWidth - viewportWidth > threshold;
}

ArrowStates ScrollNewArrows(float p, float contentWidth, float viewportWidth, float threshold) {
    // A row that fits hides both arrows, whatever p is.
    if (!Scrollable(contentWidth, viewportWidth, threshold)) return {};
    return {p > 0.001f, p < 0.999f};
}

float ScrollNewTarget(float p, int direction, float contentWidth, float viewportWidth, float step) {
    float scrollable = contentWidth - viewportWidth;
    if (scrollable <= 0) return p;
    // With the same widths and a step of 0.85, p moves by 0.425.
    return std::clamp(p + viewportWidth * step / scrollable * static_cast<float>(direction), 0.0f, 1.0f);
}

}  // namespace LobbyRowRules
