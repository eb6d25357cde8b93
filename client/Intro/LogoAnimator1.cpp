// The intro, then motion by game time.
#include "client/Intro/LogoAnimator1.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

using namespace platform;

void LogoAnimator1::Awake() {
    canvasGroup = GetObject().GetComponent<CanvasGroup>();
    if (!logo) logo = &RectOf(GetObject());
    // Holds the start scale only until the intro ends, when it becomes the centre of the pulse.
    baseScale = {startScale, startScale};
    startPos = logo->AnchoredPosition();
    logo->SetLocalScale(baseScale);
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void LogoAnimator1::Update() {
    if (!logo) return;
    if (!introFinished) {
        timer += GetEngine().Clock().DeltaTime();
        float s = fadeDuration > 0 ? EaseInOutCurve(static_cast<float>(timer / fadeDuration)) : 1.0f;
        if (canvasGroup) canvasGroup->SetAlpha(s);
        float scale = startScale + (endScale - startScale) * s;
        logo->SetLocalScale({scale, scale});
        // The intro ends when the eased value reaches 1, not when the timer does; a zero
        // fadeDuration ends it in the first update.
        if (s >= 1) {
            introFinished = true;
            baseScale = logo->LocalScale();
        }
        return;
    }
    // This is the game's time, not the time since the intro, so the sine can begin anywhere in its
    // swing. At 2 seconds the default pulse is sin(4), about -0.76, a scale of about 0.985.
    auto t = static_cast<float>(GetEngine().Clock().Time());
    if (enablePulse) logo->SetLocalScale(baseScale * (1 + pulseAmount * std::sin(t * pulseSpeed)));
    // Offsets are taken from the stored start position, so the float never accumulates drift.
    if (enableFloat)
        logo->SetAnchoredPosition({startPos.x, startPos.y + floatDistance * std::sin(t * floatSpeed)});
}
