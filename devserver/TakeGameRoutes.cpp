// A bet is one per player, game and round: a retry of the same bet is answered as accepted without a
// second charge, a different one is refused. A win waits, and is reported at entry with its stakes,
// from the draw of its round until it is claimed; no new bet is taken in that game meanwhile, so a
// player never holds two rounds at once. A claim pays at most once and answers success either way, so
// a retried claim whose first answer was lost does no harm.
#include "devserver/TakeGameRoutes.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/Answers.h"
#include "devserver/GameEntryRoutes.h"
#include "devserver/RoundClock.h"
#include "devserver/ServerPaths.h"
#include "devserver/TakeBetRequest.h"
#include "devserver/TakeDraw.h"
#include "platform/core/Log.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

// Answers the take-game requests from the context's shared rules, recorded bets, players and
// clock. A recorded bet holds no result: the handlers draw its round again whenever they need the
// win, so the amount is computed and never stored. FindWaitingWin ties the exchanges together, as
// Entry shows the win it finds, Bet is refused because of it, and Claim credits it and marks the
// bet paid.
struct WaitingWin {
    TakeBet bet;
    int64_t amount = 0;
};

int RoundSeconds(const ServerContext& context) {
    return context.settings.roundSeconds;
}

TakeResult ResultOf(const ServerContext& context, const std::string& code, int64_t round) {
    return TakeDraw::Of(context.settings.seed, code, context.takeGames.Find(code), round);
}

// Stakes that return 45 with a bonus of 3 win 135; a bonus of 1 leaves the return as it is.
int64_t WinOf(const TakeBet& bet, const TakeGameRules& rules, const TakeResult& result) {
    return rules.Returns(bet.stakes, result.number) * result.bonus;
}

// The newest bet of a round already drawn whose win has not been paid.
std::optional<WaitingWin> FindWaitingWin(const ServerContext& context, const std::string& player,
                                         const std::string& code, int64_t runningRound) {
    const TakeGameRules& rules = context.takeGames.Find(code);
    // The first match ends the search, so getting the newest win depends on the order in which
    // BetsOf gives the bets.
    for (TakeBet& bet : context.takeBets.BetsOf(player, code)) {
        // A bet of the running round is skipped too, or its outcome would show before the draw.
        if (bet.round >= runningRound || bet.paid) continue;
        int64_t amount = WinOf(bet, rules, ResultOf(context, code, bet.round));
        // Claim marks only winning bets as paid, so a lost bet stays unpaid and is passed over
        // here because its amount is 0.
        if (amount > 0) return WaitingWin{std::move(bet), amount};
    }
    return std::nullopt;
}

void AddHistory(Json& body, const GameHistory& history) {
    body["history_number"] = history.numbers;
    body["history_bonus"] = history.bonuses;
}

void AddStamps(Json& body, const RoundStamps& stamps) {
    body["currentServerTimeStamp"] = stamps.serverSeconds;
    body["nextDrawTimeStamp"] = stamps.nextDrawSeconds;
}

GameHistory DrawnHistory(const ServerContext& context, const std::string& code, const RoundStamps& stamps) {
    // Ends one round before the running one, whose number can already be computed but must not be
    // shown yet.
    return TakeDraw::History(context.settings.seed, code, context.takeGames.Find(code), stamps.round - 1);
}

// Why the running round takes no new bet from the player in that game, or nothing.
std::optional<std::string> WhyNoNewBet(const ServerContext& context, const std::string& player,
                                       const std::string& code, int64_t nowMillis) {
    // Checked before the waiting win, so late in a round this is the message even when both
    // reasons hold.
    if (!RoundClock::BetsOpen(nowMillis, RoundSeconds(context))) return "Betting is closed for this round";
    int64_t round = RoundClock::At(nowMillis, RoundSeconds(context)).round;
    if (FindWaitingWin(context, player, code, round)) return "Take the waiting win before the next bet";
    return std::nullopt;
}

HttpAnswer BetAccepted() {
    return Answers::Json(Json{{"success", true}, {"message", "Bet Accepted"}});
}

HttpAnswer RefuseBet(const std::string& message) {
    platform::Log::Info("devserver: bet refused: " + message);
    return Answers::Refusal(message);
}

}  // namespace

void TakeGameRoutes::Register(RouteTable& routes, ServerContext& context) {
    // Each route keeps a reference to the context, which must therefore outlive the route table.
    auto bind = [&context](auto handler) {
        return [&context, handler](const RouteCall& call) { return handler(call, context); };
    };
    routes.Add("POST", paths::kTakeStart, RouteAccess::Session, bind(&TakeGameRoutes::Entry));
    routes.Add("POST", paths::kTakeBet, RouteAccess::Session, bind(&TakeGameRoutes::Bet));
    routes.Add("POST", paths::kTakeWin, RouteAccess::Session, bind(&TakeGameRoutes::Result));
    routes.Add("POST", paths::kTakeClaim, RouteAccess::Session, bind(&TakeGameRoutes::Claim));
    routes.Add("POST", paths::kTimeAdjust, RouteAccess::Session, bind(&TakeGameRoutes::TimeAdjust));
}

HttpAnswer TakeGameRoutes::Entry(const RouteCall& call, ServerContext& context) {
    auto code = GameEntryRoutes::GameLoadCode(call);
    if (!code) return Answers::Malformed();
    auto player = context.players.Find(call.player);
    if (!player) return Answers::Expired();
    const TakeGameRules& rules = context.takeGames.Find(*code);
    RoundStamps stamps = RoundClock::At(context.NowMillis(), RoundSeconds(context));
    GameHistory drawn = DrawnHistory(context, *code, stamps);
    // A waiting win comes first: the client then offers only Take, which is what the player owes.
    std::optional<WaitingWin> waiting = FindWaitingWin(context, call.player, *code, stamps.round);
    // With a waiting win, total_play and coupon_details below describe the older bet that won, not
    // the running round.
    std::optional<TakeBet> held =
        waiting ? std::optional(waiting->bet) : context.takeBets.Find(call.player, *code, stamps.round);
    Json body;
    body["success"] = true;
    body["game_code"] = *code;
    body["balance"] = player->balance;
    body["total_play"] = held ? held->total : 0;
    // Needs a history with at least one entry; the front one is the round drawn last.
    body["last_bonus"] = drawn.bonuses.front();
    body["play_count"] = player->playCount;
    body["win_amount"] = waiting ? waiting->amount : 0;
    body["last_win_number"] = drawn.numbers.front();
    AddHistory(body, drawn);
    body["coupon_details"] = rules.CouponDetails(held ? held->stakes : std::vector<int>{});
    body["game_total_counter"] = RoundSeconds(context);
    body["game_counter"] = stamps.secondsLeft;
    AddStamps(body, stamps);
    return Answers::Json(body);
}

// Runs from checks to changes: form, repeated bet, betting window and waiting win, player, charge,
// record. Each return before the charge leaves the balance and the recorded bets as they were.
HttpAnswer TakeGameRoutes::Bet(const RouteCall& call, ServerContext& context) {
    const std::string* code = call.Field("game_code");
    if (!code || code->empty()) return Answers::Malformed();
    TakeBetRequest request = TakeBetRequest::Read(call, context.takeGames.Find(*code));
    if (request.fault == TakeBetRequest::Fault::MissingFields) return Answers::Malformed();
    if (request.fault == TakeBetRequest::Fault::Refused) return RefuseBet(request.refusal);

    // One clock reading serves both the round and the betting window, so the two cannot fall on
    // different sides of a round change.
    int64_t now = context.NowMillis();
    int64_t round = RoundClock::At(now, RoundSeconds(context)).round;
    // Looked up before the betting window is checked, so a retry that arrives after betting has
    // closed is still answered as accepted.
    if (auto earlier = context.takeBets.Find(call.player, *code, round)) {
        // Only the stakes decide whether it is the same bet; the win values are not compared.
        if (earlier->stakes != request.stakes) return RefuseBet("A bet for this round is already placed");
        return BetAccepted();
    }
    if (auto refusal = WhyNoNewBet(context, call.player, *code, now)) return RefuseBet(*refusal);
    if (!context.players.Find(call.player)) return Answers::Expired();
    // A failed charge must return before Record, or a bet nobody paid for could win.
    if (!context.players.ChargeForPlay(call.player, static_cast<double>(request.total))) {
        return RefuseBet("Not enough balance");
    }
    // The final false is the paid flag, which lets FindWaitingWin consider this bet once its round
    // is drawn.
    context.takeBets.Record(
        call.player, *code,
        TakeBet{round, std::move(request.stakes), std::move(request.winValues), request.total, false});
    return BetAccepted();
}

// Reports a result and changes nothing: the amount is only shown, and the money moves in Claim. A
// player without a bet in that round gets an amount of 0 but still receives the number, the bonus
// and the history.
HttpAnswer TakeGameRoutes::Result(const RouteCall& call, ServerContext& context) {
    const std::string* code = call.Field("game_code");
    if (!code || code->empty()) return Answers::Malformed();
    if (!context.players.Find(call.player)) return Answers::Expired();
    std::optional<int64_t> round = RoundClock::ResultRound(context.NowMillis(), RoundSeconds(context));
    if (!round) return Answers::OnHold();
    const TakeGameRules& rules = context.takeGames.Find(*code);
    TakeResult result = ResultOf(context, *code, *round);
    std::optional<TakeBet> bet = context.takeBets.Find(call.player, *code, *round);
    Json body;
    body["success"] = true;
    body["total_coupon_amount"] = bet ? WinOf(*bet, rules, result) : 0;
    body["win_number"] = result.number;
    body["bonus"] = result.bonus;
    // This history starts with the reported round itself, so its first number equals win_number,
    // while Entry and Claim start from the round before the running one.
    AddHistory(body, TakeDraw::History(context.settings.seed, *code, rules, *round));
    return Answers::Json(body);
}

HttpAnswer TakeGameRoutes::Claim(const RouteCall& call, ServerContext& context) {
    auto fields = call.Fields({"game_code", "action"});
    if (!fields || (*fields)[0].empty() || (*fields)[1] != "Claiming") return Answers::Malformed();
    const std::string& code = (*fields)[0];
    if (!context.players.Find(call.player)) return Answers::Expired();
    RoundStamps stamps = RoundClock::At(context.NowMillis(), RoundSeconds(context));
    std::optional<WaitingWin> waiting = FindWaitingWin(context, call.player, code, stamps.round);
    // The bet is marked before the money moves, and Credit runs only if the marking succeeded, so
    // a repeated claim does not find the same win again. One claim pays one bet.
    if (waiting && context.takeBets.MarkPaid(call.player, code, waiting->bet.round)) {
        context.players.Credit(call.player, static_cast<double>(waiting->amount));
    }
    // Looked up after the credit, so the balance in the answer includes the win just paid.
    auto player = context.players.Find(call.player);
    if (!player) return Answers::Expired();
    GameHistory drawn = DrawnHistory(context, code, stamps);
    Json body;
    body["success"] = true;
    body["balance"] = player->balance;
    body["play_count"] = player->playCount;
    AddHistory(body, drawn);
    body["last_win_number"] = drawn.numbers.front();
    body["last_bonus"] = drawn.bonuses.front();
    body["game_counter"] = stamps.secondsLeft;
    AddStamps(body, stamps);
    return Answers::Json(body);
}

HttpAnswer TakeGameRoutes::TimeAdjust(const RouteCall& call, ServerContext& context) {
    // The code is required but does not affect the stamps, since all games share one clock and one
    // round length.
    if (!GameEntryRoutes::GameLoadCode(call)) return Answers::Malformed();
    if (!context.players.Find(call.player)) return Answers::Expired();
    Json body;
    body["success"] = true;
    AddStamps(body, RoundClock::At(context.NowMillis(), RoundSeconds(context)));
    return Answers::Json(body);
}

}  // namespace devserver
