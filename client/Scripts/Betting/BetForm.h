// The bet form of the take and spin games as plain text fields in their wire order: game code, action
// "bet", game type, the stake arrays, the win values (when the game sends them), the credit after the
// chips were deducted and the total bet. Arrays are written as compact JSON ("[0,5,20]"). The arrays are
// built once per send; each try makes its fields anew from them and the current figures.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "TakeGame/TakeGameSettings.h"

using FormField = std::pair<std::string, std::string>;

struct BetForm {
    struct StakeArray {
        std::string name;
        std::vector<int> stakes;
    };

    std::string gameCode;
    int gameType = 0;
    std::vector<StakeArray> stakeArrays;        // one "bet_values" for most games
    std::optional<std::vector<int>> winValues;  // absent: no "win_values" field
    double playerCredit = 0;
    int totalBet = 0;

    std::vector<FormField> Fields() const;

    // Cuts the table's stakes into the game's named arrays, in position order.
    static std::vector<StakeArray> SplitStakes(const std::vector<StakeField>& fields,
                                               std::span<const int> stakes);
    static std::string CompactJson(std::span<const int> values);
    // The shortest decimal text of the value to a double's 15 significant digits, never in exponent form
    // (995, 987.5, 1000000).
    static std::string ShortestDecimal(double value);
};
