// The nudge without alpha.
#include "LobbyArrowAnimation1.h"

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

using namespace platform;

// Runs the out-and-back nudge with scaling from enable to disable. Each enable reads the resting
// position afresh, which works because OnDisable puts the arrow back; without that, an arrow
// disabled half-way would take its shifted place as the new rest.
void LobbyArrowAnimation1::OnEnable() {
    rect_ = &RectOf(GetObject());
    originalPosition = rect_->AnchoredPosition();
    sequence_.Kill();
    float outX = originalPosition.x + (isRightArrow ? moveDistance : -moveDistance);
    sequence_ = Tweens::NewSequence(*this);
    sequence_.Append(Tweens::MoveAnchoredX(*rect_, outX, duration).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(*rect_, scaleAmount, duration).SetEase(Ease::InOutSine))
        .Append(Tweens::MoveAnchoredX(*rect_, originalPosition.x, duration).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(*rect_, 1.0f, duration).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Restart);
}

void LobbyArrowAnimation1::OnDisable() {
    sequence_.Kill();
    // Still null if OnEnable has not run, and then there is no position to restore.
    if (!rect_) return;
    rect_->SetAnchoredPosition(originalPosition);
    rect_->SetLocalScale({1, 1});
}
