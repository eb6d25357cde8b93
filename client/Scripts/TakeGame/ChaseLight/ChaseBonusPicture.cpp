// The still picture and the cycle of the bonus picture.
#include "TakeGame/ChaseLight/ChaseBonusPicture.h"

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Tweens = platform::Tweens;

// Shows one bonus picture at rest or runs through the list in a routine. Both showLastBonus and
// stopBonusAnim end the cycle before ShowStill sets the picture, so neither the routine nor its
// scale tween can change the still afterwards. isPlaying guards the routine handle and is the
// cycle's loop condition.
void ChaseBonusPicture::Awake() {
    if (bonusImage) bonusImage->GetObject().SetActive(false);
}

int ChaseBonusPicture::PictureOf(int bonus) const {
    return bonus >= 1 && bonus <= static_cast<int>(bonusSprites.size()) ? bonus - 1 : -1;
}

void ChaseBonusPicture::StopCycle() {
    if (isPlaying) StopRoutine(cycle_);
    isPlaying = false;
    pop_.Kill();
}

void ChaseBonusPicture::ShowStill(int bonus) {
    if (!bonusImage) return;
    const int picture = PictureOf(bonus);
    if (picture >= 0) bonusImage->SetSprite(bonusSprites[static_cast<size_t>(picture)]);
    bonusImage->GetObject().SetActive(picture >= 0);
    // A cycle stopped during a pop leaves the picture at some partial scale, so full size is
    // restored here.
    bonusImage->Rect().SetLocalScale({1, 1});
}

void ChaseBonusPicture::showLastBonus(int bonus) {
    StopCycle();
    ShowStill(bonus);
}

void ChaseBonusPicture::startBonusAnim() {
    // An empty list must not reach Cycle, which indexes it and takes a remainder by its size.
    if (isPlaying || !bonusImage || bonusSprites.empty()) return;
    isPlaying = true;
    bonusImage->GetObject().SetActive(true);
    cycle_ = StartRoutine(Cycle());
}

void ChaseBonusPicture::stopBonusAnim(int bonus) {
    StopCycle();
    ShowStill(bonus);
}

platform::Routine ChaseBonusPicture::Cycle() {
    for (size_t index = 0; isPlaying; index = (index + 1) % bonusSprites.size()) {
        bonusImage->SetSprite(bonusSprites[index]);
        bonusImage->Rect().SetLocalScale({0.1f, 0.1f});
        pop_.Kill();
        // The pop takes half of each picture's time: 0.25 s of the default 0.5, then the picture
        // rests at full size.
        pop_ = Tweens::Scale(bonusImage->Rect(), 1.0f, changeTime * 0.5).SetEase(platform::Ease::OutBack);
        co_await platform::Wait(changeTime);
    }
}
