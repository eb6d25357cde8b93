// A paging arrow's nudge: moves out by a few units while growing and brightening, then back, endlessly,
// while it is shown; hidden, it rests where it was placed.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class LobbyArrowAnimation : public platform::Component {
public:
    // Scene settings.
    bool isRightArrow = true;
    float moveDistance = 12;
    double moveDuration = 0.65;
    float scaleAmount = 1.08f;
    float glowAlpha = 1;
    float normalAlpha = 0.65f;

    platform::Vec2 originalPosition;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAndReset(); }
    void OnDestroy() override { StopAndReset(); }

private:
    void StopAndReset();

    platform::Ref<platform::RectTransform> rect_;
    platform::Ref<platform::Image> image_;
    platform::Sequence sequence_;
};
