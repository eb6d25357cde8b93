// Bet form fields and their number texts.
#include "TakeGame/BetForm.h"
#include "platform/core/Money.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

// Builds the ordered name and text pairs of a bet request. Fields writes each stake array, made
// beforehand by SplitStakes from one flat list, as compact JSON, and passes the credit through
// cents and ShortestDecimal so that it carries no binary rounding tail. win_values is sent only
// when it is set.
std::vector<FormField> BetForm::Fields() const {
    std::vector<FormField> fields{
        {"game_code", gameCode}, {"action", "bet"}, {"game_type", std::to_string(gameType)}};
    for (const StakeArray& array : stakeArrays) fields.emplace_back(array.name, CompactJson(array.stakes));
    if (winValues) fields.emplace_back("win_values", CompactJson(*winValues));
    fields.emplace_back("player_credit", ShortestDecimal(platform::Money::ToCent(playerCredit)));
    fields.emplace_back("total_bet_amount", std::to_string(totalBet));
    return fields;
}

std::vector<BetForm::StakeArray> BetForm::SplitStakes(const std::vector<StakeField>& fields,
                                                      std::span<const int> stakes) {
    std::vector<StakeArray> arrays;
    size_t next = 0;
    for (const StakeField& field : fields) {
        StakeArray array{field.name, std::vector<int>(field.count, 0)};
        // Too few stakes leave zeros and surplus ones are dropped: counts 3 and 2 with stakes 1,
        // 2, 3, 4 give [1,2,3] and [4,0].
        for (size_t i = 0; i < field.count && next + i < stakes.size(); ++i)
            array.stakes[i] = stakes[next + i];
        next += field.count;
        arrays.push_back(std::move(array));
    }
    return arrays;
}

std::string BetForm::CompactJson(std::span<const int> values) {
    return nlohmann::ordered_json(std::vector<int>(values.begin(), values.end())).dump();
}

std::string BetForm::ShortestDecimal(double value) {
    // 15 significant digits are what a double always carries; beyond them lie only the traces of binary
    // arithmetic (1024.37 - 5 is 1019.3699999999999 in full), which no balance means.
    constexpr int kSignificant = 15;
    // NaN and infinity have no usable digit count, so they are caught before the logarithm.
    if (!std::isfinite(value)) return "0";
    const double magnitude = std::fabs(value);
    const int whole = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    // 1019.3699999999999 has 4 whole digits, so 11 decimals are written, which rounds it to
    // 1019.37000000000 before the zeros are trimmed.
    const int decimals = std::max(0, kSignificant - whole);
    // Fixed notation: a balance of a million is sent as 1000000, not 1e+06.
    std::array<char, 400> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    if (error != std::errc{}) return "0";
    std::string text(buffer.data(), end);
    // Zeros are trimmed only after a decimal point; without this check a large whole number would
    // lose its own final zeros.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}
