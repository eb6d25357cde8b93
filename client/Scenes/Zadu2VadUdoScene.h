// The "Zadu2VadUdo" scene: the ten-number wheel with its pointer, lights, bonus and number reveal on
// the left, the last-results strip above it, the ten number positions with Odd and Even on the right,
// the figures across the top, the chips, the auto-spin counter and the controls along the bottom.
#pragma once

#include "platform/core/Scene.h"

namespace scenes {

void BuildZadu2VadUdoScene(platform::Scene& scene);

}  // namespace scenes
