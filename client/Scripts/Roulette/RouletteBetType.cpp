// The roulette bet type table.
#include "Roulette/RouletteBetType.h"

#include <array>

namespace {

constexpr int kLow = RouletteBetType::kDefaultMaxBet;
constexpr int kHigh = RouletteBetType::kHighMaxBet;

// Each return is 36 divided by the count of numbers covered, on the single- and the double-zero table.
constexpr std::array<RouletteBetType, 9> kTypes{{
    {"Straight", 1, 36, kLow},
    {"Splits", 2, 18, kLow},
    {"Streets", 3, 12, kLow},
    {"Trios", 3, 12, kLow},
    {"Corner", 4, 9, kLow},
    {"Lines", 6, 6, kLow},
    {"Columns", 12, 3, kHigh},
    {"Twelves", 12, 3, kHigh},
    {"Groups", 18, 2, kHigh},
}};

}  // namespace

std::span<const RouletteBetType> RouletteBetType::All() {
    return kTypes;
}

const RouletteBetType* RouletteBetType::Find(std::string_view type) {
    for (const RouletteBetType& t : kTypes) {
        if (t.name == type) return &t;
    }
    return nullptr;
}

int RouletteBetType::PayoutOf(std::string_view type) {
    const RouletteBetType* t = Find(type);
    return t ? t->payout : 0;
}

int RouletteBetType::MaxBetOf(std::string_view type, int currentMax) {
    const RouletteBetType* t = Find(type);
    return t && t->maxBet == kHigh ? kHigh : currentMax;
}
