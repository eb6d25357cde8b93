// How a round's deal goes: the dealt cards alternate Bahar, Andar, Bahar ... from the first, until one
// matches the house card; the rest of the list is not dealt. Also how long each step takes, so the show,
// the tests and the server's round gap agree.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct ABDeal {
    int card = 0;
    bool toBahar = true;
};

struct ABDealPlan {
    // The house card's move onto the table, then how long it stays before the deal starts.
    static constexpr double kHouseMove = 0.3;
    static constexpr double kHouseShown = 2.0;
    // One card's flight to its side, then its settle.
    static constexpr double kBaharFlight = 0.5;
    static constexpr double kAndarFlight = 0.4;
    static constexpr double kSettle = 0.2;

    std::vector<ABDeal> deals;
    std::optional<std::string_view> winner;  // "Andar" or "Bahar"; none when nothing matched

    static ABDealPlan For(int houseCard, std::span<const int> cards);
    static bool ToBahar(size_t index) { return index % 2 == 0; }
    static double DealSeconds(size_t index) {
        return (ToBahar(index) ? kBaharFlight : kAndarFlight) + kSettle;
    }
    // From the show's start to the matching card settled on its side.
    double Seconds() const;
};
