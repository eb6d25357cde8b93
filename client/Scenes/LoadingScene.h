// The "Loading" scene: the configuration screen (connecting text, spinner, progress bar, error panel).
#pragma once

#include "client/Scenes/ClientSettings.h"

namespace platform {
class Scene;
}

namespace scenes {
void BuildLoadingScene(platform::Scene& scene, const ClientSettings& settings);
}
