// The answers echo the game code that was sent, since the client picks its scene by the answer's
// code. Stakes held for the running round are all zero until the bet routes exist.
#include "devserver/GameEntryRoutes.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/Answers.h"
#include "devserver/GameCatalog.h"
#include "devserver/RoundClock.h"
#include "devserver/ServerPaths.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::string> GameCodeOf(const RouteCall& call) {
    auto fields = call.Fields({"game_code", "action"});
    if (!fields || (*fields)[1] != "gameload" || (*fields)[0].empty()) return std::nullopt;
    return (*fields)[0];
}

Json HeldStakes(const GameInfo& game) {
    if (!game.threeBoards) return std::vector<int>(game.betPositions, 0);
    return Json{{"single", std::vector<int>(10, 0)},
                {"double", std::vector<int>(100, 0)},
                {"triple", std::vector<int>(1000, 0)}};
}

}  // namespace

void GameEntryRoutes::Register(RouteTable& routes, ServerContext& context) {
    routes.Add("POST", paths::kTakeStart, RouteAccess::Session,
               [&context](const RouteCall& call) { return TakeLoad(call, context); });
    routes.Add("POST", paths::kSmartStart, RouteAccess::Session,
               [&context](const RouteCall& call) { return SmartLoad(call, context); });
}

HttpAnswer GameEntryRoutes::TakeLoad(const RouteCall& call, ServerContext& context) {
    auto code = GameCodeOf(call);
    if (!code) return Answers::Malformed();
    auto player = context.players.Find(call.player);
    if (!player) return Answers::Expired();
    GameInfo game = GameCatalog::Find(*code);
    const GameHistory& history = context.histories.For(*code, game, context.random);
    RoundStamps stamps = RoundClock::At(context.NowMillis(), context.settings.roundSeconds);
    Json body;
    body["success"] = true;
    body["game_code"] = *code;
    body["balance"] = player->balance;
    body["total_play"] = 0;
    body["last_bonus"] = history.bonuses.front();
    body["play_count"] = player->playCount;
    body["win_amount"] = 0;
    body["last_win_number"] = history.numbers.front();
    body["history_number"] = history.numbers;
    body["history_bonus"] = history.bonuses;
    body["coupon_details"] = HeldStakes(game);
    body["game_total_counter"] = context.settings.roundSeconds;
    body["game_counter"] = stamps.secondsLeft;
    body["currentServerTimeStamp"] = stamps.serverSeconds;
    body["nextDrawTimeStamp"] = stamps.nextDrawSeconds;
    return Answers::Json(body);
}

HttpAnswer GameEntryRoutes::SmartLoad(const RouteCall& call, ServerContext& context) {
    auto code = GameCodeOf(call);
    if (!code) return Answers::Malformed();
    auto player = context.players.Find(call.player);
    if (!player) return Answers::Expired();
    GameInfo game = GameCatalog::Find(*code);
    Json body;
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
