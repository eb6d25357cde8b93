// The coin shower: a picture of falling coins whose clip plays once when shown; the clip's end event calls
// "stopCoinAnim", which hides it again. Nothing else hides it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/FrameAnimation.h"

class funGreenCoinAnim : public platform::Component {
public:
    platform::Ref<platform::Object> coinAnimImg;
    platform::Ref<platform::FrameAnimation> coinAnimator;

    void startCoinAnim();
    void stopCoinAnim();
    bool Showing() const { return coinAnimImg && coinAnimImg->ActiveSelf(); }

protected:
    void Awake() override;
    void Start() override;
};
