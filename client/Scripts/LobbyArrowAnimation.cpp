// The nudge as one endless sequence of two eased halves.
#include "LobbyArrowAnimation.h"

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

using namespace platform;

// Nudges an arrow out and back while scaling it, and fading it if it has an image. Awake has to
// run first, as it records the resting position that every reset and every nudge is measured from.
void LobbyArrowAnimation::Awake() {
    rect_ = &RectOf(GetObject());
    image_ = GetObject().GetComponent<Image>();
    originalPosition = rect_->AnchoredPosition();
}

void LobbyArrowAnimation::StopAndReset() {
    sequence_.Kill();
    if (rect_) {
        rect_->SetAnchoredPosition(originalPosition);
        rect_->SetLocalScale({1, 1});
    }
    if (image_) image_->SetAlpha(normalAlpha);
}

void LobbyArrowAnimation::OnEnable() {
    // A run cut off half-way would otherwise leave the new one starting from a shifted, scaled
    // arrow.
    StopAndReset();
    if (!rect_) return;
    float outX = originalPosition.x + (isRightArrow ? moveDistance : -moveDistance);
    auto eased = [](auto tween) { return tween.SetEase(Ease::InOutSine); };
    sequence_ = Tweens::NewSequence(*this);
    // Append opens a half and Join runs beside it, so one cycle lasts twice moveDuration.
    sequence_.Append(eased(Tweens::MoveAnchoredX(*rect_, outX, moveDuration)))
        .Join(eased(Tweens::Scale(*rect_, scaleAmount, moveDuration)));
    if (image_) sequence_.Join(eased(Tweens::Fade(*image_, glowAlpha, moveDuration)));
    sequence_.Append(eased(Tweens::MoveAnchoredX(*rect_, originalPosition.x, moveDuration)))
        .Join(eased(Tweens::Scale(*rect_, 1.0f, moveDuration)));
    if (image_) sequence_.Join(eased(Tweens::Fade(*image_, normalAlpha, moveDuration)));
    // The second half ends on the resting values, so the restart shows no jump.
    sequence_.SetLoops(-1, LoopType::Restart);
}
