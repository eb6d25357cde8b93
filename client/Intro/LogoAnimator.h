// A logo that fades and scales in over a set time, rests a moment, then pulses and floats gently for ever,
// the pulse and float growing in smoothly so the rest does not end with a jump.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

struct LogoPose {
    float scale = 1;  // uniform
    platform::Vec2 position;
    float alpha = 1;
};

class LogoAnimator : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> logo;  // none: the own rectangle
    double introDuration = 2;
    float startScale = 0.85f;
    float endScale = 1;
    double idleStartDelay = 0.25;
    double idleBlendDuration = 0.8;
    bool enablePulse = true;
    float pulseSpeed = 2;  // radians per second
    float pulseAmount = 0.02f;
    bool enableFloat = true;
    float floatSpeed = 1.2f;  // radians per second
    float floatDistance = 8;

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Vec2 finalScale;
    platform::Vec2 startPosition;
    double introTimer = 0;
    double idleTimer = 0;
    bool introFinished = false;

    // The intro at `introTimer` and the idle motion `idleTimer` after the intro, from the settings.
    LogoPose IntroPose(double timer) const;
    LogoPose IdlePose(double timer) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply(const LogoPose& pose);
};
