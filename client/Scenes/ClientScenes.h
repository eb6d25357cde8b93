// Every scene of the client, registered by name with its builder.
#pragma once

#include "client/Scenes/ClientSettings.h"

namespace platform {
class SceneManager;
}

namespace scenes {
void RegisterClientScenes(platform::SceneManager& scenes, const ClientSettings& settings);
}
