// How the server plays one take game: its stake arrays (names and lengths taken from the client's
// betting presets, so both sides name them alike), the outcomes it draws, each position's maximum, the
// bonus multipliers a round may bring, and what stakes return for a drawn number. Roulettes pay
// through the client's own table definition; the other games pay the position of the drawn number on
// each of their boards. Plain data and arithmetic: no routes, no clock, no players.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "Roulette/RouletteTable.h"
#include "TakeGame/TakeGameSettings.h"

namespace devserver {

struct TakeGameRules {
    std::string gameCode;
    int outcomes = 10;                    // results 0 .. outcomes - 1
    std::vector<StakeField> stakeFields;  // the bet form's stake arrays, in wire order
    // The entry answer's `coupon_details` members, one per stake array; empty: one plain array.
    std::vector<std::string> couponKeys;
    int winValueCount = 0;                       // entries of `win_values`; 0 = the game sends none
    std::vector<int> maxima;                     // one per position, across the arrays
    std::vector<int> bonuses;                    // the multipliers above 1 a round may draw
    std::shared_ptr<const RouletteTable> table;  // roulettes pay through it
    // Other games: what one unit on the drawn number's position of each array returns, stake included.
    std::vector<int> boardReturns;

    size_t PositionCount() const;
    // What the stakes (one per position, across the arrays) return when `number` is drawn, stake
    // included and before the bonus; 0 for a number the game does not draw.
    int64_t Returns(std::span<const int> stakes, int number) const;
    // The stakes in the shape of the entry answer's `coupon_details`.
    nlohmann::ordered_json CouponDetails(std::span<const int> stakes) const;

    static TakeGameRules Roulette(const TakeGameSettings& settings, RouletteTable table,
                                  std::vector<int> bonuses);
    // Each stake array's position `number mod length` wins and pays its return.
    static TakeGameRules Numbers(const TakeGameSettings& settings, int outcomes,
                                 std::vector<int> boardReturns, std::vector<int> bonuses,
                                 std::vector<std::string> couponKeys = {});
};

}  // namespace devserver
