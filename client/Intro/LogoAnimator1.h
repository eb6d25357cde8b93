// The simpler logo animator: fades and scales in, then pulses and floats by the game clock from whatever
// phase it shows, without a rest or a blend.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

class LogoAnimator1 : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> logo;  // none: the own rectangle
    double fadeDuration = 2;
    float startScale = 0.85f;
    float endScale = 1;
    bool enablePulse = true;
    float pulseSpeed = 2;
    float pulseAmount = 0.02f;
    bool enableFloat = true;
    float floatSpeed = 1.2f;
    float floatDistance = 8;

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Vec2 baseScale;
    platform::Vec2 startPos;
    double timer = 0;
    bool introFinished = false;

protected:
    void Awake() override;
    void Update() override;
};
