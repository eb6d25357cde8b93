// The table's maxima.
#include "SocketGame/SocketRoundSettings.h"

// Gives the explicit maxima list when filled, otherwise maxBet repeated for each position.
std::vector<int> SocketRoundSettings::Maxima() const {
    if (!maxima.empty()) return maxima;
    return std::vector<int>(static_cast<size_t>(positions), maxBet);
}
