// The nudge without alpha.
#include "Shell/LobbyArrowAnimation1.h"

#include "Shell/ArrowNudge.h"

#include "platform/core/Object.h"

using namespace platform;

// Reads the resting place on each enable and starts the nudge from it. Disabling stops the nudge
// and restores that place, so the next enable does not take a mid-nudge position as rest.
void LobbyArrowAnimation1::OnEnable() {
    rect_ = &RectOf(GetObject());
    originalPosition = rect_->AnchoredPosition();
    sequence_.Kill();
    const float outX = originalPosition.x + (isRightArrow ? moveDistance : -moveDistance);
    sequence_ = ArrowNudge{originalPosition.x, outX, scaleAmount, duration}.Start(*this, *rect_);
}

void LobbyArrowAnimation1::OnDisable() {
    sequence_.Kill();
    if (!rect_) return;
    rect_->SetAnchoredPosition(originalPosition);
    rect_->SetLocalScale({1, 1});
}
