// Every scene of the client, registered by name with its builder; the settings' trusted certificates
// take effect for every connection from here on.
#pragma once

#include "client/Scenes/ClientSettings.h"

namespace platform {
class SceneManager;
}

namespace scenes {
void RegisterClientScenes(platform::SceneManager& scenes, const ClientSettings& settings);
}
