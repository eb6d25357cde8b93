// The nudge as one endless sequence of two eased halves.
#include "Shell/ArrowNudge.h"

#include "platform/tween/Tweens.h"

using namespace platform;

// Builds the looping nudge from two appended moves, each with its scale and optional fade joined
// so that they run together. The caller gets the sequence and can stop it.
Sequence ArrowNudge::Start(Component& owner, RectTransform& rect) const {
    auto eased = [](auto tween) { return tween.SetEase(Ease::InOutSine); };
    Sequence sequence = Tweens::NewSequence(owner);
    sequence.Append(eased(Tweens::MoveAnchoredX(rect, outX, halfDuration)))
        .Join(eased(Tweens::Scale(rect, scaleAmount, halfDuration)));
    if (image) sequence.Join(eased(Tweens::Fade(*image, glowAlpha, halfDuration)));
    sequence.Append(eased(Tweens::MoveAnchoredX(rect, restX, halfDuration)))
        .Join(eased(Tweens::Scale(rect, 1.0f, halfDuration)));
    if (image) sequence.Join(eased(Tweens::Fade(*image, normalAlpha, halfDuration)));
    // Each pass ends at `restX` and scale 1, so the restart shows no jump when the arrow also
    // began there.
    sequence.SetLoops(-1, LoopType::Restart);
    return sequence;
}
