// The splash's three clips made in code: a rising whoosh under the logo, a bright shine for the hold and a
// low impact under the fade to black.
#pragma once

#include "platform/audio/AudioClip.h"

namespace art {
platform::AudioClipPtr IntroWhoosh();
platform::AudioClipPtr IntroShine();
platform::AudioClipPtr IntroImpact();
}  // namespace art
