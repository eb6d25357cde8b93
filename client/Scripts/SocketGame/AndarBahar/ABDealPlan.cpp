// The deal, card by card.
#include "SocketGame/AndarBahar/ABDealPlan.h"

#include "SocketGame/AndarBahar/ABCards.h"

// Deals up to and including the first match; without one the whole list is dealt and winner stays
// empty. With house card 5 and cards 9, 18, 30, card 18 also leaves 5 modulo 13, so Andar wins
// after two deals.
ABDealPlan ABDealPlan::For(int houseCard, std::span<const int> cards) {
    ABDealPlan plan;
    for (size_t i = 0; i < cards.size(); ++i) {
        plan.deals.push_back({cards[i], ToBahar(i)});
        if (ABCards::Match(cards[i], houseCard)) {
            plan.winner = ToBahar(i) ? "Bahar" : "Andar";
            break;
        }
    }
    return plan;
}

// Two deals take 2.3 + 0.7 + 0.6 = 3.6 s.
double ABDealPlan::Seconds() const {
    double seconds = kHouseMove + kHouseShown;
    for (size_t i = 0; i < deals.size(); ++i) seconds += DealSeconds(i);
    return seconds;
}
