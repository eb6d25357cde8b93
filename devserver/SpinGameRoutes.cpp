// Every spin is charged once and paid once in the same answer; nothing of a refused form is charged.
// The client's win values and credit are checked and a mismatch logged: the server pays from its own.
#include "devserver/SpinGameRoutes.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Roulette/RouletteTableBuilder.h"
#include "devserver/Answers.h"
#include "devserver/GameCatalog.h"
#include "devserver/ServerPaths.h"
#include "devserver/TakeBetRequest.h"
#include "platform/core/Log.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

// Answers a spin in a single request: finds the game's rules by its code, checks the form against
// them, charges, draws, pays, records the result and reports the balance that follows. Bet holds
// that sequence and the helpers before it supply the rule tables, the draw and the logging. The
// checks that refuse a form come before the charge, so a refused spin costs nothing. Balances,
// histories and the random generator are shared through the server context.
constexpr int kBonusPercent = 12;  // spins that bring a bonus multiplier

TakeGameRules RouletteSpinRules() {
    TakeGameSettings form;
    form.gameCode = "G-25";
    form.stakeFields = {{"bet_values", 156}};
    form.winValueCount = 37;
    return TakeGameRules::Roulette(form, RouletteTableBuilder::European(), {2, 3});
}

// Zadu-2-Vad Udo: ten numbers, a unit on the drawn one returns 9 with the stake; the multipliers up to 10
// show on the wheel, the higher ones in the game's popup.
TakeGameRules Zadu2VadUdoRules() {
    TakeGameSettings form;
    form.gameCode = "G-13";
    form.stakeFields = {{"bet_values", 10}};
    // With 0 here the request reader neither requires `win_values` nor looks at it.
    form.winValueCount = 0;
    return TakeGameRules::Numbers(form, 10, {9}, {2, 3, 5, 10, 12, 20, 50});
}

struct SpinResult {
    int number = 0;
    int bonus = 1;
};

SpinResult Draw(const TakeGameRules& rules, std::mt19937& random) {
    SpinResult result;
    // Both bounds are inclusive, hence the minus one: ten outcomes give 0 to 9.
    result.number = std::uniform_int_distribution<int>(0, rules.outcomes - 1)(random);
    // Rolls of 0 to 11 out of 0 to 99 bring a bonus. The roll stands before the check for an empty
    // list, so a game without bonuses uses up the generator in the same way.
    if (std::uniform_int_distribution<int>(0, 99)(random) < kBonusPercent && !rules.bonuses.empty()) {
        auto pick = std::uniform_int_distribution<size_t>(0, rules.bonuses.size() - 1)(random);
        result.bonus = rules.bonuses[pick];
    }
    return result;
}

// Needs the balance from before the charge, because the client sends its credit with the stake
// already taken off. With a balance of 100 and a total of 15, 85 is expected: 85.004 passes and
// 85.01 is logged. The spin goes on either way.
void LogCreditMismatch(const RouteCall& call, double balanceBefore, int64_t total) {
    const std::string* sent = call.Field("player_credit");
    const double expected = balanceBefore - static_cast<double>(total);
    char* end = nullptr;
    const double credit = sent ? std::strtod(sent->c_str(), &end) : 0;
    // `end` still at the start means the text held no number at all, which would otherwise read as
    // a credit of 0.
    if (!sent || end == sent->c_str() || std::fabs(credit - expected) > 0.005)
        platform::Log::Warning("devserver: spin bet credit " + (sent ? *sent : std::string("missing")) +
                               " differs from the server's " + std::to_string(expected));
}

HttpAnswer RefuseSpin(const std::string& message) {
    platform::Log::Info("devserver: spin bet refused: " + message);
    return Answers::Refusal(message);
}

}  // namespace

const TakeGameRules* SpinGameRoutes::RulesOf(std::string_view gameCode) {
    // Built once, on the first call, and kept until the program ends, so the pointers handed out
    // stay valid.
    static const std::array<TakeGameRules, 2> kGames{RouletteSpinRules(), Zadu2VadUdoRules()};
    for (const TakeGameRules& rules : kGames)
        if (gameCode == rules.gameCode) return &rules;
    return nullptr;
}

void SpinGameRoutes::Register(RouteTable& routes, ServerContext& context) {
    // The handler keeps a reference to the context, which must therefore outlive the route table.
    routes.Add("POST", paths::kSmartBet, RouteAccess::Session,
               [&context](const RouteCall& call) { return Bet(call, context); });
}

HttpAnswer SpinGameRoutes::Bet(const RouteCall& call, ServerContext& context) {
    const std::string* code = call.Field("game_code");
    if (!code || code->empty()) return Answers::Malformed();
    const TakeGameRules* rules = RulesOf(*code);
    if (!rules) return RefuseSpin("Unknown game " + *code);
    TakeBetRequest request = TakeBetRequest::Read(call, *rules);
    if (request.fault == TakeBetRequest::Fault::MissingFields) return Answers::Malformed();
    if (request.fault == TakeBetRequest::Fault::Refused) return RefuseSpin(request.refusal);
    auto player = context.players.Find(call.player);
    if (!player) return Answers::Expired();
    LogCreditMismatch(call, player->balance, request.total);
    if (!context.players.ChargeForPlay(call.player, static_cast<double>(request.total)))
        return RefuseSpin("Not enough balance");

    // Drawn only after the charge succeeds, so a refused bet leaves the generator where it was and
    // does not shift the spins that follow under a given seed.
    const SpinResult result = Draw(*rules, context.random);
    // The bonus multiplies the whole return, not just the profit: a return of 18 with a bonus of 5
    // pays 90. Without a bonus the factor is 1.
    const int64_t won = rules->Returns(request.stakes, result.number) * result.bonus;
    if (won > 0) context.players.Credit(call.player, static_cast<double>(won));
    const GameInfo game = GameCatalog::Find(*code);
    context.histories.For(*code, game, context.random);
    const GameHistory& history = context.histories.Record(*code, result.number, result.bonus);
    // Looked up again so that the balance and play count in the answer are those after the charge
    // and any win.
    player = context.players.Find(call.player);
    if (!player) return Answers::Expired();

    Json body;
    body["success"] = true;
    body["balance"] = player->balance;
    body["play_count"] = player->playCount;
    body["win_number"] = result.number;
    body["bonus"] = result.bonus;
    body["total_coupon_amount"] = won;
    body["history_number"] = history.numbers;
    body["history_bonus"] = history.bonuses;
    return Answers::Json(body);
}

}  // namespace devserver
