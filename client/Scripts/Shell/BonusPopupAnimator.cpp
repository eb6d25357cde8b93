// The popup's entrance, opening, idle loop and hide as tween sequences.
#include "Shell/BonusPopupAnimator.h"

#include "Shell/gameData.h"
#include "Shell/popperEffect.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

using platform::Ease;
namespace Tweens = platform::Tweens;

// Runs the bonus popup as a chain of sequences, each starting the next when it completes:
// entrance, opening, then an endless idle. Awake records the resting position and box scale, which
// every later step returns to, so it must run before the first ShowBonus. Showing and hiding both
// kill whatever is running first, so either may interrupt the other at any moment.
void BonusPopupAnimator::Awake() {
    if (!popup || !OpenBox || !bonusTxt || !explosion) return;
    originalPosition_ = popup->AnchoredPosition();
    originalOpenBoxScale_ = OpenBox->Rect().LocalScale();
    popup->SetLocalScale({0, 0});
    bonusTxt->SetText("");
    explosion->SetActive(false);
    popup->GetObject().SetActive(false);
}

void BonusPopupAnimator::OnDestroy() {
    KillAllAnimations();
}

// Kills the stored handles, then anything else still moving the box or the popup. The null tests
// matter because OnDestroy also comes here, even when the scene settings were never filled in.
void BonusPopupAnimator::KillAllAnimations() {
    entranceSequence_.Kill();
    openingSequence_.Kill();
    idleSequence_.Kill();
    hideTween_.Kill();
    if (OpenBox) Tweens::KillTweensOf(OpenBox->Rect());
    if (popup) Tweens::KillTweensOf(*popup);
}

void BonusPopupAnimator::ShowBonus(int bonus) {
    KillAllAnimations();
    currentBonus_ = bonus;
    popup->GetObject().SetActive(true);
    explosion->SetActive(false);
    OpenBox->SetEnabled(false);
    ClosedBox->SetEnabled(true);
    bonusTxt->SetText("");
    // An interrupted idle or opening leaves the popup off its place and the box part-scaled, so
    // both are put back before the entrance.
    popup->SetAnchoredPosition(originalPosition_);
    popup->SetLocalScale({settings.startScale, settings.startScale});
    OpenBox->Rect().SetLocalScale(originalOpenBoxScale_);

    entranceSequence_ = Tweens::NewSequence(*this);
    entranceSequence_
        .Append(
            Tweens::Scale(*popup, settings.overshootScale, settings.entranceDuration).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(*popup, 1.0f, BonusPopupSettings::kSettleDuration).SetEase(Ease::OutSine))
        .OnComplete([this] { StartOpening(); });
}

// With the default settings the entrance ends at 0.65 + 0.2 = 0.85 s, the box opens 0.15 s later
// at 1.0 s, and the idle starts after 0.35 + 0.4 s more, at 1.75 s.
void BonusPopupAnimator::StartOpening() {
    openingSequence_ = Tweens::NewSequence(*this);
    openingSequence_
        .AppendCallback([this] {
            // Hidden and shown again so its frame animation starts from the first frame.
            explosion->SetActive(false);
            explosion->SetActive(true);
        })
        .AppendInterval(settings.explosionDelay)
        .AppendCallback([this] { OpenTheBox(); })
        .Append(Tweens::Scale(OpenBox->Rect(), originalOpenBoxScale_, settings.openBoxDuration)
                    .SetEase(Ease::OutBack))
        .AppendInterval(settings.explosionDuration)
        .AppendCallback([this] { explosion->SetActive(false); })
        .OnComplete([this] { StartIdle(); });
}

void BonusPopupAnimator::OpenTheBox() {
    ClosedBox->SetEnabled(false);
    OpenBox->SetEnabled(true);
    // Shrinks the box first so that the scale tween that follows has something to grow from: 0.7
    // of its resting scale by default.
    OpenBox->Rect().SetLocalScale(originalOpenBoxScale_ * settings.openBoxStartScale);
    bonusTxt->SetText(BonusPopupSettings::BonusText(currentBonus_));
}

void BonusPopupAnimator::StartIdle() {
    idleSequence_.Kill();
    // Confetti needs a bonus of exactly 50 and a win above zero at this moment; the win is read
    // now, not when the popup was shown.
    if (BonusPopupSettings::RainsConfetti(currentBonus_, gameData::winAmount) && popper) popper->Play();
    popup->SetAnchoredPosition(originalPosition_);
    popup->SetLocalScale({1, 1});
    const float top = originalPosition_.y + settings.floatAmount;
    idleSequence_ = Tweens::NewSequence(*this);
    // Each move is joined by a pulse of the same default length, 1.5 s. The second half ends at
    // the resting place and scale 1, where the loop restarts without a jump.
    idleSequence_.Append(Tweens::MoveAnchoredY(*popup, top, settings.floatDuration).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(*popup, settings.pulseScale, settings.pulseDuration).SetEase(Ease::InOutSine))
        .Append(Tweens::MoveAnchoredY(*popup, originalPosition_.y, settings.floatDuration)
                    .SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(*popup, 1.0f, settings.pulseDuration).SetEase(Ease::InOutSine))
        .SetLoops(-1, platform::LoopType::Restart);
}

void BonusPopupAnimator::HideBonus() {
    KillAllAnimations();
    explosion->SetActive(false);
    hideTween_ = Tweens::Scale(*popup, 0.0f, BonusPopupSettings::kHideDuration).SetEase(Ease::InBack);
    // The resting state is restored only on completion; a ShowBonus during the hide kills this
    // tween and sets its own start instead.
    hideTween_.SetLink(*this).OnComplete([this] { RestoreRest(); });
}

void BonusPopupAnimator::RestoreRest() {
    // Hidden before the scale returns to 1, so the popup does not flash up at full size.
    popup->GetObject().SetActive(false);
    popup->SetAnchoredPosition(originalPosition_);
    popup->SetLocalScale({1, 1});
    OpenBox->Rect().SetLocalScale(originalOpenBoxScale_);
}
