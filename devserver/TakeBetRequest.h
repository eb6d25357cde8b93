// A take-game bet form read against the game's rules: the stakes (one per position, across the
// game's stake arrays), the win values and the total it carries, or why it is refused. Checks only
// what the form itself shows (fields, array shapes, limits, sums); the round, the balance and earlier
// bets are the route's to check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/RouteTable.h"
#include "devserver/TakeGameRules.h"

namespace devserver {

struct TakeBetRequest {
    enum class Fault {
        None,
        MissingFields,  // the form is not a bet form: answered as a malformed request
        Refused,        // a bet form whose content is refused, with `refusal` as the message
    };

    Fault fault = Fault::None;
    std::string refusal;
    std::vector<int> stakes;
    std::vector<int> winValues;
    int64_t total = 0;

    static TakeBetRequest Read(const RouteCall& call, const TakeGameRules& rules);
};

}  // namespace devserver
