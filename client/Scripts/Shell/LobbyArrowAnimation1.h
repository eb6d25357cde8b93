// The other arrow nudge: out and back with a slight growth, endlessly, without the brightening. It takes
// its resting place afresh each time it is shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

class LobbyArrowAnimation1 : public platform::Component {
public:
    // Scene settings.
    bool isRightArrow = true;
    float moveDistance = 12;
    double duration = 0.7;
    float scaleAmount = 1.08f;

    platform::Vec2 originalPosition;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { sequence_.Kill(); }

private:
    platform::Ref<platform::RectTransform> rect_;
    platform::Sequence sequence_;
};
