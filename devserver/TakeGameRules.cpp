// Returns of the take games and the entry answer's shape of their stakes.
#include "devserver/TakeGameRules.h"

#include "Roulette/WinValues.h"

namespace devserver {

// Treats the stakes as one flat list in which each stake array takes a run of positions, in
// stakeFields order. Returns and CouponDetails walk it with a running offset, so both depend on
// that order and those lengths. Roulette and Numbers build the two kinds of rules, and Returns
// tells them apart by whether the table is set.
size_t TakeGameRules::PositionCount() const {
    size_t count = 0;
    for (const StakeField& field : stakeFields) count += field.count;
    return count;
}

int64_t TakeGameRules::Returns(std::span<const int> stakes, int number) const {
    if (number < 0 || number >= outcomes) return 0;
    if (table) return WinValues::Payout(*table, stakes, number).value_or(0);
    int64_t sum = 0;
    size_t offset = 0;
    for (size_t board = 0; board < stakeFields.size() && board < boardReturns.size(); ++board) {
        size_t count = stakeFields[board].count;
        // An empty array has no winning position, and the remainder below would divide by zero.
        if (count == 0) continue;
        // With arrays of 10 and 100 positions and 1000 outcomes, number 234 wins position 4 of the
        // first and 10 + 34 = 44 in the flat list for the second.
        size_t winner = offset + static_cast<size_t>(number) % count;
        if (winner < stakes.size()) sum += int64_t{stakes[winner]} * boardReturns[board];
        offset += count;
    }
    return sum;
}

nlohmann::ordered_json TakeGameRules::CouponDetails(std::span<const int> stakes) const {
    auto slice = [&stakes](size_t offset, size_t count) {
        std::vector<int> part(count, 0);
        // Positions without a stake stay 0, so an empty list still gives arrays of full length.
        for (size_t i = 0; i < count && offset + i < stakes.size(); ++i) part[i] = stakes[offset + i];
        return part;
    };
    if (couponKeys.empty()) return slice(0, PositionCount());
    nlohmann::ordered_json details = nlohmann::ordered_json::object();
    size_t offset = 0;
    for (size_t board = 0; board < stakeFields.size() && board < couponKeys.size(); ++board) {
        details[couponKeys[board]] = slice(offset, stakeFields[board].count);
        offset += stakeFields[board].count;
    }
    return details;
}

TakeGameRules TakeGameRules::Roulette(const TakeGameSettings& settings, RouletteTable table,
                                      std::vector<int> bonuses) {
    TakeGameRules rules;
    rules.gameCode = settings.gameCode;
    rules.outcomes = table.OutcomeCount();
    rules.stakeFields = settings.stakeFields;
    rules.winValueCount = settings.winValueCount;
    rules.maxima = table.Maxima();
    rules.bonuses = std::move(bonuses);
    // Moved only after OutcomeCount and Maxima have been read from it.
    rules.table = std::make_shared<const RouletteTable>(std::move(table));
    return rules;
}

TakeGameRules TakeGameRules::Numbers(const TakeGameSettings& settings, int outcomes,
                                     std::vector<int> boardReturns, std::vector<int> bonuses,
                                     std::vector<std::string> couponKeys) {
    TakeGameRules rules;
    rules.gameCode = settings.gameCode;
    rules.outcomes = outcomes;
    rules.stakeFields = settings.stakeFields;
    rules.couponKeys = std::move(couponKeys);
    rules.winValueCount = settings.winValueCount;
    rules.maxima = settings.UniformMaxima();
    rules.bonuses = std::move(bonuses);
    rules.boardReturns = std::move(boardReturns);
    return rules;
}

}  // namespace devserver
