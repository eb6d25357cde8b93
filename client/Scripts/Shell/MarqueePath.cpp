// One pass of the marquee.
#include "Shell/MarqueePath.h"

MarqueePath MarqueePath::For(float textWidth, float panelWidth, float pixelsPerSecond) {
    float half = textWidth / 2 + panelWidth / 2;
    MarqueePath path;
    path.startX = half + kMargin;
    path.endX = -(half + kMargin);
    // A speed of 0 or less would never arrive; one pixel per second is the slowest pass.
    float speed = pixelsPerSecond > 0 ? pixelsPerSecond : 1;
    path.duration = static_cast<double>(2 * half + 2 * kMargin) / speed;
    return path;
}
