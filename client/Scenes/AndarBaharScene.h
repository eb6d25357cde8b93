// The Andar Bahar scene: the card show on the left, the 24 positions on the right, the figures and
// clock across the top, chips and bet buttons along the bottom; the popups, the info page, the loading
// cover and the network error panel over it. The socket's host and port are the scene's settings.
#pragma once

#include <string>

namespace platform {
class Scene;
}

namespace scenes {

struct SocketSceneSettings {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: the game's own
};

void BuildAndarBaharScene(platform::Scene& scene, const SocketSceneSettings& settings = {});

}  // namespace scenes
