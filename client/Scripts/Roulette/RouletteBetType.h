// The roulette bet types every roulette table shares: what a type covers, returns and allows on one position.
// Looked up by the position's type text, compared exactly (case included); an unknown text pays nothing.
// Knows nothing of tables or stakes.
#pragma once

#include <span>
#include <string_view>

struct RouletteBetType {
    std::string_view name;
    int covers = 0;  // numbers a bet of this type covers
    int payout = 0;  // total return per unit staked, stake included
    int maxBet = 0;  // largest stake on one position of this type

    // The largest stake a position takes unless its type raises it.
    static constexpr int kDefaultMaxBet = 5000;
    static constexpr int kHighMaxBet = 50000;

    static std::span<const RouletteBetType> All();
    // The type of that exact text, or nullptr.
    static const RouletteBetType* Find(std::string_view type);
    // The return multiplier of a position of that type: 0 for an unknown text.
    static int PayoutOf(std::string_view type);
    // The maximum a position of that type ends with, given the one it was made with: only the
    // high-limit types raise it; every other text leaves it as it was.
    static int MaxBetOf(std::string_view type, int currentMax = kDefaultMaxBet);
};
