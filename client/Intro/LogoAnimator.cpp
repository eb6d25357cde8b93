// The intro, the rest and the blended idle motion.
#include "client/Intro/LogoAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

using namespace platform;

// The position the logo has in the scene is recorded here, and later poses are offsets from it.
// Moving the logo from elsewhere afterwards is overwritten by the next Update.
void LogoAnimator::Awake() {
    canvasGroup = GetObject().GetComponent<CanvasGroup>();
    if (!logo) logo = &RectOf(GetObject());
    startPosition = logo->AnchoredPosition();
    // The rest and the idle motion use this copy while IntroPose reads endScale directly, so
    // changing endScale after Awake affects only the intro.
    finalScale = {endScale, endScale};
    logo->SetLocalScale({startScale, startScale});
    logo->SetAnchoredPosition(startPosition);
    if (canvasGroup) canvasGroup->SetAlpha(0);
    introTimer = idleTimer = 0;
    introFinished = false;
}

LogoPose LogoAnimator::IntroPose(double timer) const {
    // A zero duration gives the end pose instead of a division by zero.
    float t = introDuration > 0 ? static_cast<float>(std::clamp(timer / introDuration, 0.0, 1.0)) : 1.0f;
    float s = EaseInOutCurve(t);
    // With the default scales, an eased value of 0.5 gives 0.85 + 0.15 x 0.5 = 0.925.
    return {startScale + (endScale - startScale) * s, startPosition, s};
}

LogoPose LogoAnimator::IdlePose(double timer) const {
    LogoPose pose{finalScale.x, startPosition, 1};
    if (timer < idleStartDelay) return pose;
    // Time for the waves counts from the end of the rest, so both sines start at 0 and the motion
    // leaves the resting pose without a jump.
    auto d = static_cast<float>(timer - idleStartDelay);
    float b = idleBlendDuration > 0 ? EaseInOutCurve(d / static_cast<float>(idleBlendDuration)) : 1.0f;
    // With full blend and an amount of 0.02 the scale swings between 0.98 and 1.02 of the final
    // scale.
    if (enablePulse) pose.scale = finalScale.x * (1 + b * pulseAmount * std::sin(pulseSpeed * d));
    if (enableFloat) pose.position.y += b * floatDistance * std::sin(d * floatSpeed);
    return pose;
}

void LogoAnimator::Update() {
    if (!logo) return;
    double dt = GetEngine().Clock().DeltaTime();
    if (!introFinished) {
        introTimer += dt;
        bool done = introDuration <= 0 || introTimer >= introDuration;
        // The finishing frame applies the exact resting pose, the same one IdlePose starts from.
        Apply(done ? LogoPose{finalScale.x, startPosition, 1} : IntroPose(introTimer));
        if (done) {
            introFinished = true;
            // Idle time starts at 0 and begins to count in the next frame; any overshoot of the
            // intro is dropped.
            idleTimer = 0;
        }
        return;
    }
    idleTimer += dt;
    Apply(IdlePose(idleTimer));
}

void LogoAnimator::Apply(const LogoPose& pose) {
    logo->SetLocalScale({pose.scale, pose.scale});
    logo->SetAnchoredPosition(pose.position);
    if (canvasGroup) canvasGroup->SetAlpha(pose.alpha);
}
