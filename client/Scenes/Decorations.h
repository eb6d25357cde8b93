// The decorations the configuration switches on: the lobby's gold flow (a pulsing golden glow with
// fireworks over it), the login's snowfall and the seasonal cap. Each is built hidden-or-shown as the
// screen's component decides; none takes a touch.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace scenes {

// Covers the whole parent; put it right above the background so it never hides a control.
platform::Object* BuildGoldFlow(platform::Object* parent);
platform::Object* BuildSnowFall(platform::Object* parent);
platform::Object* BuildSeasonalCap(platform::Object* parent, platform::Vec2 position, float width);

}  // namespace scenes
