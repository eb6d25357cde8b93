// The lobby code a game button carries (a scene setting); the lobby shows the first button of each code
// on offer.
#pragma once

#include <string>

#include "platform/core/Component.h"

class lobbyGameButton : public platform::Component {
public:
    std::string gameCode;
};
