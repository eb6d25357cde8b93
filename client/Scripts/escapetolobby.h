// Leaves a game for the lobby on the frame the back key goes down, the way the game's lobby link does.
#pragma once

#include "gotoLobby.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class escapetolobby : public platform::Component {
public:
    // Scene setting.
    platform::Ref<gotoLobby> gotoLobbyClass;

protected:
    void Update() override;
};
