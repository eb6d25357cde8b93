// Game entry of the spin and socket games: GameLoadForm to the smart-game start address, answered
// with the balance, play count and, for the spin games, the histories. The take games' entry is
// TakeGameRoutes'; both read the game code from the same form.
#pragma once

#include <optional>
#include <string>

#include "devserver/HttpAnswer.h"
#include "devserver/RouteTable.h"
#include "devserver/ServerContext.h"

namespace devserver {

class GameEntryRoutes {
public:
    static void Register(RouteTable& routes, ServerContext& context);

    static HttpAnswer SmartLoad(const RouteCall& call, ServerContext& context);
    // The game code of a GameLoadForm (game_code, action "gameload"); nothing when the form is not one.
    static std::optional<std::string> GameLoadCode(const RouteCall& call);
};

}  // namespace devserver
