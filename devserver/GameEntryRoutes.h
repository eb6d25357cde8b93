// Game entry: GameLoadForm to the take-game and the smart-game start addresses, answered with the
// balance, play count, histories and, for take games, the stakes held and the running round's stamps.
#pragma once

#include "devserver/HttpAnswer.h"
#include "devserver/RouteTable.h"
#include "devserver/ServerContext.h"

namespace devserver {

class GameEntryRoutes {
public:
    static void Register(RouteTable& routes, ServerContext& context);

    static HttpAnswer TakeLoad(const RouteCall& call, ServerContext& context);
    static HttpAnswer SmartLoad(const RouteCall& call, ServerContext& context);
};

}  // namespace devserver
