// Following the scroll view and sliding it by a page.
#include "Shell/LobbyScroll.h"

#include "Shell/LobbyRowRules.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

// Sets the arrows at start and again on each change the scroll view reports. A press reads the
// position and widths, gets its target from the row rules and slides there.
void LobbyScroll::Start() {
    if (scrollRect)
        scrolled_ = scrollRect->OnValueChanged().Subscribe([this](platform::Vec2) { UpdateArrows(); });
    UpdateArrows();
}

void LobbyScroll::OnDestroy() {
    tween_.Kill();
    // The callback captures this component, so the subscription must not outlive it.
    scrolled_ = {};
}

void LobbyScroll::UpdateArrows() {
    if (!scrollRect) return;
    ArrowStates arrows = LobbyRowRules::ScrollArrows(scrollRect->HorizontalNormalizedPosition());
    if (leftArrow) leftArrow->SetActive(arrows.left);
    if (rightArrow) rightArrow->SetActive(arrows.right);
}

void LobbyScroll::Scroll(int direction) {
    if (!scrollRect || !scrollRect->Content()) return;
    platform::RectTransform* viewport = scrollRect->Viewport();
    float content = scrollRect->Content()->Size().x;
    // A missing viewport counts as width 0, which makes the step 0.
    float view = viewport ? viewport->Size().x : 0;
    float p = scrollRect->HorizontalNormalizedPosition();
    float target = LobbyRowRules::ScrollTarget(p, direction, content, view);
    // A new press replaces a running slide and starts from the position it has reached, so two
    // tweens never drive the row at once.
    tween_.Kill();
    platform::ScrollRect* scroll = scrollRect.Get();
    tween_ = platform::Tweens::To([scroll] { return scroll->HorizontalNormalizedPosition(); },
                                  [scroll](float v) { scroll->SetHorizontalNormalizedPosition(v); }, target,
                                  scrollDuration, *scroll)
                 .SetEase(platform::Ease::OutCubic);
}
