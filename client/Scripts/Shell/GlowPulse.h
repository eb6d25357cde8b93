// A glow that brightens and dims by itself: its image's alpha goes from 0.1 up to 0.6 and back every 10 s
// of game time.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class GlowPulse : public platform::Component {
public:
    platform::Ref<platform::Image> img;

    static float AlphaAt(double gameTime);

protected:
    void Start() override;
    void Update() override;
};
