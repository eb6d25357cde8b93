// Builds the two shared effects into a game screen's canvas: the bonus popup (gift boxes, the bonus
// label and the explosion, drawn in code) and the full-screen confetti.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class BonusPopupAnimator;
class popperEffect;

namespace scenes {

popperEffect* BuildConfetti(platform::Object* canvas);
// At `position` (anchored, from the canvas centre); `popper` may be null.
BonusPopupAnimator* BuildBonusPopup(platform::Object* canvas, platform::Vec2 position, popperEffect* popper);

}  // namespace scenes
