// The nudge with brightening, resting where the arrow was placed.
#include "Shell/LobbyArrowAnimation.h"

#include "Shell/ArrowNudge.h"

#include "platform/core/Object.h"

using namespace platform;

// Takes the placed position once, in Awake; each enable starts the nudge from it, and disable or
// destroy puts the arrow back there.
void LobbyArrowAnimation::Awake() {
    rect_ = &RectOf(GetObject());
    image_ = GetObject().GetComponent<Image>();
    originalPosition = rect_->AnchoredPosition();
}

void LobbyArrowAnimation::StopAndReset() {
    // Stopped first, so that the nudge cannot move the arrow after the reset.
    sequence_.Kill();
    if (rect_) {
        rect_->SetAnchoredPosition(originalPosition);
        rect_->SetLocalScale({1, 1});
    }
    if (image_) image_->SetAlpha(normalAlpha);
}

void LobbyArrowAnimation::OnEnable() {
    StopAndReset();
    if (!rect_) return;
    // Placed at x 100 with distance 12, a left arrow goes out to 88.
    const float outX = originalPosition.x + (isRightArrow ? moveDistance : -moveDistance);
    sequence_ =
        ArrowNudge{originalPosition.x, outX, scaleAmount, moveDuration, image_.Get(), glowAlpha, normalAlpha}
            .Start(*this, *rect_);
}
