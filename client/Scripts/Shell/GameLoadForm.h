// The game entry form (also the socket games' balance refresh and the take games' clock re-sync): the game
// code and the action "gameload", sent with the auth header.
#pragma once

#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

struct GameLoadForm {
    std::string gameCode;

    std::vector<platform::FormField> Fields() const {
        return {{"game_code", gameCode}, {"action", "gameload"}};
    }
};
