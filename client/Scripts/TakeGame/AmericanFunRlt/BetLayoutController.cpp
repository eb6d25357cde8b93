// Each layout change is one sequence eased OutBack as a whole; its parts run linearly inside it so the
// whole set overshoots together. A new change ends the one running, so the two never fight.
#include "TakeGame/AmericanFunRlt/BetLayoutController.h"

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

using platform::Ease;
using platform::Vec2;
namespace Tweens = platform::Tweens;

namespace {

// Moves the table, chips and buttons between a normal and a zoomed layout, and the wheel between
// its own two sizes. Start records each element's normal place, scale and zoom target in movers_,
// and Animate plays that list either way. Layout, wheel and fade tweens have separate handles, so
// replacing one leaves the others running. The expanded flag says which layout is wanted and
// decides whether the wheel may reappear after a restore.
void ShowObject(const BetLayoutController::Rect& rect, bool shown) {
    if (rect) rect->GetObject().SetActive(shown);
}

}  // namespace

void BetLayoutController::Start() {
    if (BlackImage) BlackImage->GetObject().SetActive(false);
    Record(table, zoomedTable, 1.08f, 0);
    for (size_t k = 0; k < chips.size(); ++k) {
        // Chip 1 takes the layout's time, chip k (2 to 8) 0.0k s more.
        const double extra = k == 0 ? 0 : 0.01 * static_cast<double>(k + 1);
        Record(chips[k], k < zoomedChips.size() ? zoomedChips[k] : Rect{}, 1.3f, extra);
    }
    Record(zoomButton, zoomedZoomButton, 1, 0);
    Record(cancelButton, zoomedCancelButton, 1, 0);
    Record(cancelSpecificButton, zoomedCancelSpecificButton, 1, 0);
    Record(betButton, zoomedBetButton, 1, 0);
    Record(rebetButton, zoomedRebetButton, 1, 0);
    if (wheel) {
        // Taken before any zoom, because both wheel tweens work from these values and a later
        // reading could catch the wheel in mid-move.
        normalWheelPos_ = wheel->LocalPosition();
        normalWheelScale_ = wheel->LocalScale();
    }
}

void BetLayoutController::Record(const Rect& element, const Rect& placeholder, float zoomScale,
                                 double extra) {
    if (!element) return;
    Mover m{
        element, element->AnchoredPosition(), element->AnchoredPosition(), element->LocalScale(), zoomScale,
        extra};
    if (placeholder) {
        // The placeholder only marks where the element goes, so its position is copied and the
        // object itself is hidden.
        m.zoomedPos = placeholder->LocalPosition();
        placeholder->GetObject().SetActive(false);
    }
    movers_.push_back(m);
}

platform::Sequence BetLayoutController::Animate(bool zoomed) {
    layoutTween_.Kill();
    platform::Sequence s = Tweens::NewSequence(*this);
    for (const Mover& m : movers_) {
        if (!m.element) continue;
        const double time = duration + m.extra;
        platform::RectTransform& r = *m.element;
        if (zoomed) {
            s.Insert(0, Tweens::MoveLocal(r, m.zoomedPos, time).SetEase(Ease::Linear));
        } else {
            s.Insert(0, Tweens::MoveAnchored(r, m.normalPos, time).SetEase(Ease::Linear));
        }
        // Worked out from the recorded scale and not the present one, so a chip zoomed again in
        // mid-change still ends at 1.3 times its normal size.
        const Vec2 scale = zoomed ? m.normalScale * m.zoomScale : m.normalScale;
        s.Insert(0, Tweens::Scale(r, scale, time).SetEase(Ease::Linear));
    }
    s.SetEase(Ease::OutBack);
    layoutTween_ = s;
    return s;
}

void BetLayoutController::ZoomLayout() {
    // The game asks for this before chips are placed, so a layout already zoomed must not start
    // its animation again.
    if (expanded) return;
    expanded = true;
    ShowObject(wheel, false);
    ShowObject(takeButton, false);
    Animate(true).SetDelay(0.05);
}

void BetLayoutController::RestoreLayout() {
    // Cleared before the animation starts, so a zoom requested during the restore is accepted and
    // sets it again for the delayed check below to see.
    expanded = false;
    Animate(false).OnComplete([this] {
        // A chip placed meanwhile brings the betting layout back, which keeps the wheel hidden.
        Tweens::DelayedCall(
            0.05, [this] { ShowObject(wheel, !expanded); }, *this);
    });
    ShowObject(takeButton, true);
}

void BetLayoutController::ZoomInWheel() {
    if (BlackImage) {
        BlackImage->GetObject().SetActive(true);
        BlackImage->SetAlpha(0);
        fadeTween_.Kill();
        fadeTween_ = Tweens::Fade(*BlackImage, 0.9f, 0.5);
    }
    if (!wheel) return;
    wheelTween_.Kill();
    wheelTween_ = Tweens::NewSequence(*this)
                      .Insert(0, Tweens::MoveLocal(*wheel, zoomedWheelPos, 0.7).SetEase(Ease::Linear))
                      .Insert(0, Tweens::Scale(*wheel, normalWheelScale_ * 1.7f, 0.7).SetEase(Ease::Linear))
                      .SetEase(Ease::OutBack)
                      .SetDelay(0.04);
}

void BetLayoutController::ZoomOutWheel() {
    if (!wheel) return;
    // The zoom in may still be running, and two sequences would pull the wheel towards different
    // places.
    wheelTween_.Kill();
    wheelTween_ = Tweens::NewSequence(*this)
                      .Insert(0, Tweens::MoveLocal(*wheel, normalWheelPos_, 0.7).SetEase(Ease::Linear))
                      .Insert(0, Tweens::Scale(*wheel, normalWheelScale_, 0.7).SetEase(Ease::Linear))
                      .SetEase(Ease::OutBack)
                      .OnComplete([this] {
                          // The shade goes in two steps after the wheel lands: 0.04 s later the
                          // fade is ended and the alpha set to 0, and 0.01 s after that the object
                          // is switched off. Ending the fade first keeps it from raising the alpha
                          // again.
                          Tweens::DelayedCall(
                              0.04,
                              [this] {
                                  if (!BlackImage) return;
                                  fadeTween_.Kill();
                                  BlackImage->SetAlpha(0);
                                  Tweens::DelayedCall(
                                      0.01,
                                      [this] {
                                          if (BlackImage) BlackImage->GetObject().SetActive(false);
                                      },
                                      *this);
                              },
                              *this);
                      });
}
