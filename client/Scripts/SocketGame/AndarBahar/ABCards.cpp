// Rank names.
#include "SocketGame/AndarBahar/ABCards.h"

#include <array>

// Looks the name up by rank less one: id 26 has rank 13 and gives "K". The id must be a card's,
// which LabelOf checks first.
std::string_view ABCards::RankText(int id) {
    static constexpr std::array<std::string_view, 13> kTexts{"A", "2", "3",  "4", "5", "6", "7",
                                                             "8", "9", "10", "J", "Q", "K"};
    return kTexts[static_cast<size_t>(Rank(id) - 1)];
}
