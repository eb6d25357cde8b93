// Scale and count tweens on the popup.
#include "SocketGame/AndarBahar/ABWinPopup.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include "platform/core/NumberFormat.h"
#include "platform/tween/Tweens.h"

namespace Tweens = platform::Tweens;
using platform::Ease;

void ABWinPopup::Start() {
    if (!popup) return;
    popup->SetLocalScale({0, 0});
    popup->GetObject().SetActive(false);
    if (winTxt) winTxt->SetText("");
}

// The scale tween belongs to the popup and the count to this component, so each needs its own
// kill.
void ABWinPopup::OnDestroy() {
    if (popup) Tweens::KillTweensOf(*popup);
    Tweens::KillTweensOf(*this);
}

void ABWinPopup::ShowPopup(float winAmount) {
    if (!popup) return;
    // A hide still shrinking would switch the popup off when it completes, and an old count would
    // write over the new amount, so both end first.
    Tweens::KillTweensOf(*popup);
    Tweens::KillTweensOf(*this);
    popup->GetObject().SetActive(true);
    if (winTxt) winTxt->SetText("0.00");
    popup->SetLocalScale({0, 0});
    Tweens::Scale(*popup, 1.0f, 0.4).SetEase(Ease::OutBack);
    // The count starts from this field, which still holds the last amount.
    shown_ = 0;
    // Passing this component as the tween's target is what lets KillTweensOf(*this) find the
    // count.
    Tweens::To([this] { return shown_; },
               [this](float v) {
                   shown_ = v;
                   if (winTxt) winTxt->SetText(platform::NumberFormat::Format(v, "0.00"));
               },
               winAmount, 0.5, *this);
}

// Ends only the popup's scale; a count still running goes on while the popup shrinks. The object
// is switched off after the shrink, so the movement can be seen.
void ABWinPopup::HidePopup() {
    if (!popup) return;
    Tweens::KillTweensOf(*popup);
    Tweens::Scale(*popup, 0.0f, 0.25).SetEase(Ease::InBack).OnComplete([this] {
        if (popup) popup->GetObject().SetActive(false);
    });
}
