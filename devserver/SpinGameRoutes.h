// The spin games' exchange: one bet form to the smart-game bet address (smart_buy) per spin, answered
// at once with the result. The server checks the form against its own copy of the game's table, takes
// the stakes from the balance, draws the number and bonus from its seeded generator, pays from its own
// reading of the table and answers the balance after the spin, the play count and the histories.
#pragma once

#include <string_view>

#include "devserver/HttpAnswer.h"
#include "devserver/RouteTable.h"
#include "devserver/ServerContext.h"
#include "devserver/TakeGameRules.h"

namespace devserver {

class SpinGameRoutes {
public:
    static void Register(RouteTable& routes, ServerContext& context);

    static HttpAnswer Bet(const RouteCall& call, ServerContext& context);

    // The rules of a spin game code the server plays, or nullptr.
    static const TakeGameRules* RulesOf(std::string_view gameCode);
};

}  // namespace devserver
