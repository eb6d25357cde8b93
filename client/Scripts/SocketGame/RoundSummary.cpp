// The five lists, in their order.
#include "SocketGame/RoundSummary.h"

#include "Shell/gameData.h"

// Pushes one value onto each of five session lists, so entries appended together describe the same
// round.
void RoundSummary::AppendToSession() const {
    gameData::gameSummaryId.push_back(gameId);
    gameData::gameSummaryBet.push_back(bet);
    gameData::gameSummaryWon.push_back(won);
    gameData::gameSummaryWinNo.push_back(winNumber);
    gameData::gameSummaryBonus.push_back(bonus);
}
