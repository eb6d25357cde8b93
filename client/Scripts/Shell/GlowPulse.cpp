// Alpha by game time.
#include "Shell/GlowPulse.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

// Turns game time into a triangle wave that drives the image's alpha each frame; at 2.5 s the
// fraction is 0.25, giving 0.35.
float GlowPulse::AlphaAt(double gameTime) {
    double cycles = gameTime * 0.1;
    double f = cycles - std::floor(cycles);
    return static_cast<float>(0.6 - std::abs(f - 0.5));
}

void GlowPulse::Start() {
    img = GetObject().GetComponent<platform::Image>();
    if (img) img->SetEnabled(true);
}

void GlowPulse::Update() {
    if (img) img->SetAlpha(AlphaAt(GetEngine().Clock().Time()));
}
