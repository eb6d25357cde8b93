// Paging of the lobby's game row: the arrows show while the row has more on their side, and each press
// scrolls one viewport's width with an eased slide.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/ScrollRect.h"

class LobbyScroll : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::Object> leftArrow;
    platform::Ref<platform::Object> rightArrow;
    double scrollDuration = 0.4;

    void ScrollLeft() { Scroll(-1); }
    void ScrollRight() { Scroll(+1); }
    void UpdateArrows();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Scroll(int direction);

    platform::TweenHandle tween_;
    platform::Subscription scrolled_;
};
