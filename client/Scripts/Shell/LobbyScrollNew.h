// The second paging of the game row: nothing scrolls while the row fits (within a small tolerance), a press
// moves most of a viewport, and the arrows follow the row as it or the viewport changes size.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class LobbyScrollNew : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::Object> leftArrow;
    platform::Ref<platform::Object> rightArrow;
    double scrollDuration = 0.4;
    float scrollStep = 0.85f;
    float scrollableThreshold = 2;

    platform::Ref<platform::RectTransform> content;
    platform::Ref<platform::RectTransform> viewport;
    float lastContentWidth = 0;
    float lastViewportWidth = 0;
    bool canScrollLeft = false;
    bool canScrollRight = false;

    void ScrollLeft() { Scroll(-1); }
    void ScrollRight() { Scroll(+1); }
    void RefreshArrows();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { tween_.Kill(); }
    void OnDestroy() override { scrolled_ = {}; }

private:
    void Scroll(int direction);
    void RefreshLayout();
    float ContentWidth() const { return content ? content->Size().x : 0; }
    float ViewportWidth() const { return viewport ? viewport->Size().x : 0; }

    platform::TweenHandle tween_;
    platform::Subscription scrolled_;
    bool arrowsShown_ = false;  // the arrows have been set once
};
