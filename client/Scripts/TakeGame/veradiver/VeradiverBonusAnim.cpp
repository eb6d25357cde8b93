// The bonus picture's three states.
#include "TakeGame/veradiver/VeradiverBonusAnim.h"

#include "TakeGame/veradiver/VeradiverBonus.h"

namespace {

// Switches between nothing shown, the running animation and the final picture. `shown_` records
// that one of the last two was requested, so a late Start doesn't wipe it.
void Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void VeradiverBonusAnim::Start() {
    if (shown_) return;
    stopBonusAnim();
    if (finalBonus) finalBonus->GetObject().SetActive(false);
}

void VeradiverBonusAnim::startBonusAnim() {
    shown_ = true;
    // The previous round's picture goes out before the animation comes on.
    if (finalBonus) finalBonus->GetObject().SetActive(false);
    Show(bonusAnimImg, true);
    if (bonusAnimator) bonusAnimator->SetEnabled(true);
}

void VeradiverBonusAnim::stopBonusAnim() {
    Show(bonusAnimImg, false);
    if (bonusAnimator) bonusAnimator->SetEnabled(false);
}

void VeradiverBonusAnim::showLastBonus(int bonus) {
    shown_ = true;
    stopBonusAnim();
    if (!finalBonus) return;
    // PictureOf returns 0, 1 or 2, so the index stays within the three pictures; a bonus of 3
    // gives 0.
    finalBonus->SetSprite(bonusImgs[static_cast<size_t>(VeradiverBonus::PictureOf(bonus))]);
    finalBonus->GetObject().SetActive(true);
}
