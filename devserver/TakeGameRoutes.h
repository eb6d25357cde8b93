// The take games' exchanges: entry (take_start), the bet (take_buy_coupon), the result fetch
// (take_win), the claim of a win (take_prize_take) and the clock re-synchronisation (time_adj), all
// on the server's round clock, for every code of the take-game catalog. Results come from TakeDraw,
// bets from TakeBetLedger, balances from the player store.
#pragma once

#include "devserver/HttpAnswer.h"
#include "devserver/RouteTable.h"
#include "devserver/ServerContext.h"

namespace devserver {

class TakeGameRoutes {
public:
    static void Register(RouteTable& routes, ServerContext& context);

    static HttpAnswer Entry(const RouteCall& call, ServerContext& context);
    static HttpAnswer Bet(const RouteCall& call, ServerContext& context);
    static HttpAnswer Result(const RouteCall& call, ServerContext& context);
    static HttpAnswer Claim(const RouteCall& call, ServerContext& context);
    static HttpAnswer TimeAdjust(const RouteCall& call, ServerContext& context);
};

}  // namespace devserver
