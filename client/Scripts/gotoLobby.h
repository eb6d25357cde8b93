// Leaving a game for the lobby: stops the sound first, then loads the lobby. A game's back key leads here.
#pragma once

#include "platform/core/Component.h"

class gotoLobby : public platform::Component {
public:
    void moveToLobbyScene();
};
