// A curve setting evaluated by components over normalised time (a wheel's speed curve). By default the
// ease-in-out from (0, 0) to (1, 1) with flat ends; a scene may give it any easing curve instead.
// It is not a keyframe editor: only the shapes the scenes set.
#pragma once

#include <algorithm>

#include "platform/tween/Ease.h"

namespace platform {

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(Ease ease) : ease_(ease), smooth_(false) {}

    // The value at t, with t held to [0, 1] as the curve has no keys outside it.
    float Evaluate(float t) const {
        t = std::clamp(t, 0.0f, 1.0f);
        return smooth_ ? EaseInOutCurve(t) : EaseValue(ease_, t);
    }

private:
    Ease ease_ = Ease::Linear;
    bool smooth_ = true;
};

}  // namespace platform
