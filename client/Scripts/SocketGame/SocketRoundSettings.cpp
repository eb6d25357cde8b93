// The table's betting limits in the bet book's terms.
#include "SocketGame/SocketRoundSettings.h"

TakeGameSettings SocketRoundSettings::Betting() const {
    TakeGameSettings betting;
    betting.gameCode = gameCode;
    betting.stakeFields = {{"bet_values", static_cast<size_t>(positions)}};
    betting.defaultMaxBet = maxBet;
    betting.doubleLimit = doubleLimit;
    betting.startChip = startChip;
    betting.fallbackChip = startChip;
    betting.hasCancelLast = false;
    return betting;
}
