// The lobby button of a game: stops the sound first, then loads the lobby.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Engine;
}

class gotoLobby : public platform::Component {
public:
    void moveToLobbyScene();
    static void StopSoundAndLoadLobby(platform::Engine& engine);
};
