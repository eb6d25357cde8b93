// The login post: the typed name and password, the installation token, the client type and the action,
// in the order the server reads them. Sent without the auth header.
#pragma once

#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

struct LoginForm {
    std::string player;
    std::string password;
    std::string systemToken;
    int gameType = 0;

    std::vector<platform::FormField> Fields() const {
        return {{"player", player},
                {"password", password},
                {"system_token", systemToken},
                {"game_type", std::to_string(gameType)},
                {"action", "userping"}};
    }
};
