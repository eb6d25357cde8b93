// The win popup's tweens.
#include "SpinGame/Zadu2VadUdo/D2UZirWinPopup.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

using platform::Ease;
namespace Tweens = platform::Tweens;

// Pops the win amount in and out by scaling one rectangle, which starts hidden at scale 0. Showing
// and hiding each end the tweens already on it, so the later call wins.
void D2UZirWinPopup::Start() {
    if (winTxt) winTxt->SetText("");
    if (!popup) return;
    popup->SetLocalScale({0, 0});
    popup->GetObject().SetActive(false);
}

void D2UZirWinPopup::ShowPopup(float winAmount) {
    if (winTxt) winTxt->SetText(platform::NumberFormat::Format(winAmount, "0.00"));
    if (!popup) return;
    Tweens::KillTweensOf(*popup);
    popup->GetObject().SetActive(true);
    popup->SetLocalScale({0, 0});
    Tweens::Scale(*popup, 1.0f, kInFor).SetEase(Ease::OutBack);
}

void D2UZirWinPopup::HidePopup() {
    if (!popup) return;
    Tweens::KillTweensOf(*popup);
    platform::RectTransform* rect = popup.Get();
    // The object is switched off only once the shrink has finished, since hiding it sooner would
    // cut the animation short.
    Tweens::Scale(*popup, 0.0f, kOutFor).SetEase(Ease::InBack).OnComplete([rect] {
        rect->GetObject().SetActive(false);
    });
}

void D2UZirWinPopup::OnDestroy() {
    if (popup) Tweens::KillTweensOf(*popup);
}
