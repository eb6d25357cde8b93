// The splash sequence as one routine, stepped frame by frame.
#include "client/Intro/IntroManager.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/PointerInput.h"
#include "platform/tween/Ease.h"

using namespace platform;

// The count is read before the routine starts, so presses made before the splash do not skip it.
void IntroManager::Start() {
    seenPresses_ = PointerInput::Of(GetEngine()).PressCount(PointerButton::Primary);
    StartRoutine(Run());
}

void IntroManager::Update() {
    // Comparing counts also catches a press that begins and ends between two frames. The stored
    // count is updated even while tapToSkip is off, so switching it on later does not act on an
    // old tap.
    uint64_t presses = PointerInput::Of(GetEngine()).PressCount(PointerButton::Primary);
    if (tapToSkip && presses != seenPresses_) skip = true;
    seenPresses_ = presses;
}

float IntroManager::FrameTime() const {
    return static_cast<float>(GetEngine().Clock().DeltaTime());
}

// Each co_await finishes its step before the next begins. Nothing here resets skip, so a single
// tap during the logo also ends the hold.
Routine IntroManager::Run() {
    // The logo is made transparent and small while the screen is still black, so no finished logo
    // shows as the black lifts.
    if (logoGroup) logoGroup->SetAlpha(0);
    if (logoTransform) logoTransform->SetLocalScale({0.8f, 0.8f});
    SetFadeAlpha(1);
    co_await Fade(1, 0, kFadeSeconds);

    PlayClip(whooshClip);
    co_await AnimateLogo();

    PlayClip(shineClip);
    // The end time is taken once the logo step is over, so the hold is measured from there,
    // however long that step took.
    double holdUntil = GetEngine().Clock().Time() + kHoldSeconds;
    if (!skip) co_await Until([this, holdUntil] { return skip || GetEngine().Clock().Time() >= holdUntil; });

    PlayClip(impactClip);
    co_await Fade(0, 1, kFadeSeconds);
    // The scene changes only after the fade has ended in full black, which hides the switch.
    GetEngine().Scenes().LoadScene(nextScene);
}

// A tap does not shorten a fade.
Routine IntroManager::Fade(float from, float to, double duration) {
    double t = 0;
    while (t < duration) {
        t += FrameTime();
        // The last step usually overshoots the duration, and the clamp keeps the alpha from
        // passing its target.
        SetFadeAlpha(from + (to - from) * static_cast<float>(std::clamp(t / duration, 0.0, 1.0)));
        co_await NextFrame();
    }
    // Sets the exact end value, also for a zero duration, when the loop never runs.
    SetFadeAlpha(to);
}

// A tap freezes the logo as it is in that frame.
Routine IntroManager::AnimateLogo() {
    double t = 0;
    while (t < kLogoSeconds && !skip) {
        t += FrameTime();
        float s = EaseInOutCurve(static_cast<float>(t / kLogoSeconds));
        if (logoGroup) logoGroup->SetAlpha(s);
        if (logoTransform) logoTransform->SetLocalScale({0.8f + 0.2f * s, 0.8f + 0.2f * s});
        // The camera moves from z = -15 to -10; at a focus distance of 10 that is a scale from
        // about 0.67 to 1, on top of the logo's own.
        if (mainCamera) mainCamera->SetPosition({0, 0, -15 + 5 * s});
        co_await NextFrame();
    }
}

// A missing clip just makes its step silent; the timing of the sequence does not depend on sound.
void IntroManager::PlayClip(const AudioClipPtr& clip) {
    if (!clip) return;
    AudioSource& source = audioSource ? *audioSource : AudioSystem::Of(GetEngine()).Effects();
    source.PlayOneShot(clip);
}

void IntroManager::SetFadeAlpha(float alpha) {
    if (fadeImage) fadeImage->SetColor({0, 0, 0, alpha});
}
