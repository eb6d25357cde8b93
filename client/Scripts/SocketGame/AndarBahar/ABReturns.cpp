// The rank and group terms are integer products; the sum is formed in double in a fixed order, so the
// client's and the server's figures agree to the bit.
#include "SocketGame/AndarBahar/ABReturns.h"

#include "SocketGame/AndarBahar/ABCards.h"

namespace {

// A list shorter than the table counts as zero stakes on the rest. Only the upper end is checked,
// so position must not be negative.
int StakeAt(std::span<const int> stakes, int position) {
    return position < static_cast<int>(stakes.size()) ? stakes[static_cast<size_t>(position)] : 0;
}

}  // namespace

// Positions 0..12 are the ranks, ace first; a number outside the table returns 0. CardReturn and
// WinValues write the same rates as literals, so a changed rate must be changed there too.
double ABReturns::PerUnit(int position) {
    if (position >= 0 && position < 13) return 12;
    if (position == kLow || position == kHigh) return 2;
    if (position == kSeven) return 12;
    if (position >= kHearts && position < kRed) return 3.75;
    if (position >= kRed && position < kPositions) return 1.95;
    return 0;
}

// A card pays on four positions: its suit, colour, rank and group. With 10 staked on each
// position, the seven of Hearts returns 37.5 + 19.5 + 120 + 120 = 297. The two side bets are left
// to WinValues.
double ABReturns::CardReturn(std::span<const int> stakes, int card) {
    if (!ABCards::IsCard(card)) return 0;
    const int r = ABCards::Rank(card);
    const int suit = kHearts + static_cast<int>(ABCards::Suit(card));
    const int colour = ABCards::IsRed(card) ? kRed : kBlack;
    const int group = r <= 6   ? StakeAt(stakes, kLow) * 2
                      : r == 7 ? StakeAt(stakes, kSeven) * 12
                               : StakeAt(stakes, kHigh) * 2;
    return StakeAt(stakes, suit) * 3.75 + StakeAt(stakes, colour) * 1.95 + StakeAt(stakes, r - 1) * 12 +
           group;
}

std::vector<double> ABReturns::WinValues(std::span<const int> stakes) {
    std::vector<double> values(kOutcomes);
    for (int k = 0; k < 52; ++k) {
        values[static_cast<size_t>(k)] = StakeAt(stakes, kAndar) * 1.95 + CardReturn(stakes, k + 1);
        values[static_cast<size_t>(k + 52)] = StakeAt(stakes, kBahar) * 1.95 + CardReturn(stakes, k + 1);
    }
    return values;
}

// Follows the layout of WinValues: card 1 gives 0 for Andar and 52 for Bahar, card 52 gives 51 and
// 103.
int ABReturns::Outcome(int card, std::string_view side) {
    if (!ABCards::IsCard(card)) return -1;
    if (side == "Andar") return card - 1;
    if (side == "Bahar") return card + 51;
    return -1;
}
