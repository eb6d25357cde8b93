// Arrays are compact JSON lists of whole numbers, none negative, of exactly the game's length: the
// server pays from them, so it takes nothing it would have to guess at.
#include "devserver/TakeBetRequest.h"

#include <charconv>
#include <limits>
#include <optional>

#include "Roulette/WinValues.h"
#include "platform/data/JsonParse.h"

namespace devserver {
namespace {

// Turns the fields of a bet form into stakes, win values and a total, or into a fault that says
// why it could not. Read first makes sure that the needed fields are present, which is what allows
// the later steps to dereference them untested; then it parses them, and last it compares them
// with each other and with the game's rules. The first check to fail decides the answer: absent
// fields give one kind of fault, bad contents another with a message. Nothing is charged here.
std::optional<std::vector<int>> WholeNumbers(const std::string& text, size_t length) {
    std::optional<platform::Json> json = platform::ParseJson(text);
    if (!json || !json->is_array() || json->size() != length) return std::nullopt;
    std::vector<int> values;
    values.reserve(length);
    for (const auto& entry : *json) {
        if (!entry.is_number_integer()) return std::nullopt;
        auto value = entry.get<int64_t>();
        // Checked as 64 bits before narrowing, so 3,000,000,000 is refused rather than turned into
        // some other int.
        if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
        values.push_back(static_cast<int>(value));
    }
    return values;
}

std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end must be checked too:
    // "12abc" and "12.5" are refused, and empty text is an error. "-5" does parse and is left to
    // the checks on the total.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

TakeBetRequest Refuse(std::string message) {
    TakeBetRequest request;
    request.fault = TakeBetRequest::Fault::Refused;
    request.refusal = std::move(message);
    return request;
}

bool HasBetFields(const RouteCall& call, const TakeGameRules& rules) {
    auto common = call.Fields({"game_code", "action", "game_type", "player_credit", "total_bet_amount"});
    // Index 1 is `action`, by its place in the list above; reordering that list would break this
    // test.
    if (!common || (*common)[1] != "bet") return false;
    for (const StakeField& field : rules.stakeFields) {
        if (!call.Field(field.name)) return false;
    }
    return rules.winValueCount == 0 || call.Field("win_values");
}

// The stake arrays one after another, or nothing when any of them is not a list of its length.
std::optional<std::vector<int>> ReadStakes(const RouteCall& call, const TakeGameRules& rules) {
    std::vector<int> stakes;
    for (const StakeField& field : rules.stakeFields) {
        auto part = WholeNumbers(*call.Field(field.name), field.count);
        if (!part) return std::nullopt;
        // Joined in the order of the rules, so that index i here lines up with `maxima[i]`. With
        // fields of 3 and 2 stakes, the second field's first stake is at index 3.
        stakes.insert(stakes.end(), part->begin(), part->end());
    }
    return stakes;
}

bool WithinMaxima(const std::vector<int>& stakes, const TakeGameRules& rules) {
    // Equal lengths are what keep the index below within both lists.
    if (stakes.size() != rules.maxima.size()) return false;
    for (size_t i = 0; i < stakes.size(); ++i) {
        if (stakes[i] > rules.maxima[i]) return false;
    }
    return true;
}

// Summed in 64 bits: two stakes of 2,000,000,000 are each a valid int, but their sum is not.
int64_t Sum(const std::vector<int>& values) {
    int64_t sum = 0;
    for (int value : values) sum += value;
    return sum;
}

}  // namespace

TakeBetRequest TakeBetRequest::Read(const RouteCall& call, const TakeGameRules& rules) {
    if (!HasBetFields(call, rules)) {
        TakeBetRequest request;
        request.fault = Fault::MissingFields;
        return request;
    }
    TakeBetRequest request;
    auto stakes = ReadStakes(call, rules);
    if (!stakes) return Refuse("Malformed bet values");
    request.stakes = std::move(*stakes);
    if (rules.winValueCount > 0) {
        auto winValues = WholeNumbers(*call.Field("win_values"), static_cast<size_t>(rules.winValueCount));
        if (!winValues) return Refuse("Malformed win values");
        request.winValues = std::move(*winValues);
    }
    auto total = WholeNumber(*call.Field("total_bet_amount"));
    if (!total) return Refuse("Malformed total bet");
    request.total = *total;
    if (request.total != Sum(request.stakes)) return Refuse("Total bet does not match the stakes");
    // The total equals the sum by now and no stake is negative, so what this catches is a form
    // whose stakes are all 0.
    if (request.total <= 0) return Refuse("No stakes in the bet");
    if (!WithinMaxima(request.stakes, rules)) return Refuse("Stake above the position's maximum");
    // The comparison needs a table to compute from. For a game without one, win values are checked
    // for shape and count only.
    if (rules.table && !request.winValues.empty() &&
        request.winValues != WinValues::Of(*rules.table, request.stakes)) {
        return Refuse("Win values do not match the stakes");
    }
    return request;
}

}  // namespace devserver
