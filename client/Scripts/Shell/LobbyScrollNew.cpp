// Following the row's size and position, and sliding it.
#include "Shell/LobbyScrollNew.h"

#include <cmath>

#include "Shell/LobbyRowRules.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"

// Keeps the arrows in step with the row from three sources: the scroll event, a size check each
// frame and the slide's own callbacks. All go through RefreshArrows, which records the widths it
// used, and Update compares against those. Content and viewport are fetched before the first
// refresh, since the width helpers give 0 without them.
void LobbyScrollNew::Start() {
    if (!scrollRect) return;
    content = scrollRect->Content();
    viewport = scrollRect->Viewport();
    scrolled_ = scrollRect->OnValueChanged().Subscribe([this](platform::Vec2) { RefreshArrows(); });
    RefreshLayout();
    RefreshArrows();
}

void LobbyScrollNew::Update() {
    if (!scrollRect) return;
    // Differences this small are ignored, so rounding noise does not rebuild the layout every
    // frame.
    constexpr float kTolerance = 1e-4f;
    if (std::abs(ContentWidth() - lastContentWidth) > kTolerance ||
        std::abs(ViewportWidth() - lastViewportWidth) > kTolerance) {
        // Rebuilt first, so that the arrows are judged by the new layout.
        RefreshLayout();
        RefreshArrows();
    }
}

void LobbyScrollNew::RefreshLayout() {
    if (!content) return;
    if (auto* layout = content->GetObject().GetComponent<platform::LayoutGroup>()) layout->RebuildNow();
}

void LobbyScrollNew::RefreshArrows() {
    if (!scrollRect) return;
    lastContentWidth = ContentWidth();
    lastViewportWidth = ViewportWidth();
    ArrowStates arrows = LobbyRowRules::ScrollNewArrows(
        scrollRect->HorizontalNormalizedPosition(), lastContentWidth, lastViewportWidth, scrollableThreshold);
    // An arrow object is touched only when its state changes. The first pass sets both regardless,
    // because the initial false need not match how the scene left them.
    if (!arrowsShown_ || arrows.left != canScrollLeft) {
        if (leftArrow) leftArrow->SetActive(arrows.left);
    }
    if (!arrowsShown_ || arrows.right != canScrollRight) {
        if (rightArrow) rightArrow->SetActive(arrows.right);
    }
    arrowsShown_ = true;
    canScrollLeft = arrows.left;
    canScrollRight = arrows.right;
}

void LobbyScrollNew::Scroll(int direction) {
    if (!scrollRect) return;
    float c = ContentWidth(), v = ViewportWidth();
    if (!LobbyRowRules::Scrollable(c, v, scrollableThreshold)) return;
    float p = scrollRect->HorizontalNormalizedPosition();
    float target = LobbyRowRules::ScrollNewTarget(p, direction, c, v, scrollStep);
    // Already at the end on that side, for example p 1 and a press to the right.
    if (target == p) return;
    tween_.Kill();
    platform::ScrollRect* scroll = scrollRect.Get();
    tween_ = platform::Tweens::To([scroll] { return scroll->HorizontalNormalizedPosition(); },
                                  [scroll](float value) { scroll->SetHorizontalNormalizedPosition(value); },
                                  target, scrollDuration, *scroll)
                 .SetEase(platform::Ease::OutCubic)
                 .SetLink(*this)
                 .OnUpdate([this] { RefreshArrows(); })
                 .OnComplete([this] { RefreshArrows(); });
}
