// The answers echo the game code that was sent, since the client picks its scene by the answer's code.
#include "devserver/GameEntryRoutes.h"

#include <nlohmann/json.hpp>

#include "devserver/Answers.h"
#include "devserver/GameCatalog.h"
#include "devserver/ServerPaths.h"

namespace devserver {

// Answers game entry in steps that each may end it: SmartLoad gets the code from GameLoadCode,
// finds the player, looks up the game and builds the body. The registered handler keeps a
// reference to the context, which must outlive it.
void GameEntryRoutes::Register(RouteTable& routes, ServerContext& context) {
    routes.Add("POST", paths::kSmartStart, RouteAccess::Session,
               [&context](const RouteCall& call) { return SmartLoad(call, context); });
}

std::optional<std::string> GameEntryRoutes::GameLoadCode(const RouteCall& call) {
    auto fields = call.Fields({"game_code", "action"});
    // The values are read in the order the names were asked for: 0 is the code, 1 the action.
    if (!fields || (*fields)[1] != "gameload" || (*fields)[0].empty()) return std::nullopt;
    return (*fields)[0];
}

HttpAnswer GameEntryRoutes::SmartLoad(const RouteCall& call, ServerContext& context) {
    auto code = GameLoadCode(call);
    if (!code) return Answers::Malformed();
    auto player = context.players.Find(call.player);
    // The session check does not replace this lookup, which can still come back empty.
    if (!player) return Answers::Expired();
    // An unknown code gets the default GameInfo, so it is answered without histories.
    GameInfo game = GameCatalog::Find(*code);
    nlohmann::ordered_json body;
    body["success"] = true;
    body["game_code"] = *code;
    body["balance"] = player->balance;
    body["play_count"] = player->playCount;
    if (game.smartEntryHistories) {
        const GameHistory& history = context.histories.For(*code, game, context.random);
        body["history_number"] = history.numbers;
        body["history_bonus"] = history.bonuses;
    }
    return Answers::Json(body);
}

}  // namespace devserver
