// The splash: fades in from black, scales the logo in while the camera comes closer, plays up to three
// clips (any may be missing), holds, fades to black and loads the next scene. A tap skips the logo and the
// hold, never a fade. The next scene is the configuration screen, so the client is configured before
// anything needs an address.
#pragma once

#include <string>

#include "client/Intro/IntroCamera.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class IntroManager : public platform::Component {
public:
    static constexpr double kFadeSeconds = 1;
    static constexpr double kLogoSeconds = 2.5;
    static constexpr double kHoldSeconds = 3;

    // Scene settings.
    platform::Ref<platform::CanvasGroup> logoGroup;
    platform::Ref<platform::RectTransform> logoTransform;
    platform::Ref<platform::Image> fadeImage;
    platform::Ref<IntroCamera> mainCamera;
    platform::AudioSource* audioSource = nullptr;  // none: the engine's effect source
    platform::AudioClipPtr whooshClip;
    platform::AudioClipPtr shineClip;
    platform::AudioClipPtr impactClip;
    std::string nextScene = "Loading";
    bool tapToSkip = true;

    bool skip = false;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine Run();
    platform::Routine Fade(float from, float to, double duration);
    platform::Routine AnimateLogo();
    void PlayClip(const platform::AudioClipPtr& clip);
    void SetFadeAlpha(float alpha);
    float FrameTime() const;

    uint64_t seenPresses_ = 0;
};
