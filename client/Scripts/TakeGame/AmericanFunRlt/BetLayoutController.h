// The double-zero roulette's two screen layouts and its wheel zoom: the betting layout (wheel and Take
// hidden, table and chips moved to the placeholders' places, table and chips enlarged) which comes once
// until restored, and the wheel brought to the middle of the screen over a dark backdrop for the spin.
// Normal places and scales are recorded when the scene starts.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class BetLayoutController : public platform::Component {
public:
    using Rect = platform::Ref<platform::RectTransform>;

    // Scene settings: the elements and, for each moving one, its hidden placeholder of the betting layout.
    Rect table, wheel, zoomButton, cancelButton, cancelSpecificButton, takeButton, betButton, rebetButton;
    std::vector<Rect> chips;  // chip1 to chip8
    Rect zoomedTable, zoomedZoomButton, zoomedCancelButton, zoomedCancelSpecificButton, zoomedBetButton,
        zoomedRebetButton;
    std::vector<Rect> zoomedChips;
    platform::Ref<platform::Image> BlackImage;
    platform::Vec2 zoomedWheelPos{0, 22};
    float duration = 0.45f;

    bool expanded = false;

    void ZoomLayout();
    void RestoreLayout();
    void ZoomInWheel();
    void ZoomOutWheel();

protected:
    void Start() override;

private:
    struct Mover {
        Rect element;
        platform::Vec2 normalPos, zoomedPos, normalScale;
        float zoomScale = 1;  // of the normal scale, in the betting layout
        double extra = 0;     // added to `duration`
    };

    void Record(const Rect& element, const Rect& placeholder, float zoomScale, double extra);
    platform::Sequence Animate(bool zoomed);

    std::vector<Mover> movers_;
    platform::Vec2 normalWheelPos_, normalWheelScale_{1, 1};
    platform::TweenHandle layoutTween_, wheelTween_, fadeTween_;
};
