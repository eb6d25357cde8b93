// The endless out-and-back nudge both lobby arrow animations play: out to `outX` while growing (and, with
// an image, brightening), then back to rest, each half eased in and out.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

struct ArrowNudge {
    float restX = 0;
    float outX = 0;
    float scaleAmount = 1;
    double halfDuration = 0;
    platform::Image* image = nullptr;  // brightened on the way out when set
    float glowAlpha = 1;
    float normalAlpha = 1;

    platform::Sequence Start(platform::Component& owner, platform::RectTransform& rect) const;
};
