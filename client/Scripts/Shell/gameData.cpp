// The lobby reset and the process-start defaults of the session record.
#include "Shell/gameData.h"

void gameData::LobbyReset() {
    bonus = 1;
    totalBet = 0;
    previousBetAmount = 0;
    winAmount = 0;
    betAccepted = false;
    winReceived = false;
    wheelRotationWait = false;
    betSend = false;
    historyBonus.clear();
    historyWinNo.clear();
    historySide.clear();
    betArray.clear();
    singleBetArray.clear();
    doubleBetArray.clear();
    tripleBetArray.clear();
    gameSummaryId.clear();
    gameSummaryWinNo.clear();
    gameSummaryBonus.clear();
    gameSummaryBet.clear();
    gameSummaryWon.clear();
}

void gameData::ResetToDefaults() {
    xmasLoginGirlCap = xmasLoginSnow = lobbyGoldFlow = lobbyModelShow = lobbyModelStatic = lobbyModelId = 0;
    longPressBet = 0;
    for (Text* t : {&loginURL,
                    &adminMessage,
                    &gameVersion,
                    &playerName,
                    &gameCode,
                    &gameName,
                    &playerId,
                    &gameAgent,
                    &gameStockey,
                    &gameSuperStockey,
                    &gameKey,
                    &buildPathURL,
                    &roomAuth,
                    &playerDetailsURL,
                    &passwordChangeURL,
                    &logoutURL,
                    &timerAdjustURL,
                    &takegameStartURL,
                    &takeGameBetSendURL,
                    &takeGameWinURL,
                    &takeGameClaimURL,
                    &smartGameStartURL,
                    &smartGameBetSendURL,
                    &sfs_player_alive,
                    &sfs_game_start,
                    &sfs_time_adj,
                    &sfs_room_lot,
                    &sfs_room_win,
                    &sfs_coupon_rem,
                    &sfs_player_detas,
                    &sfs_prize_pay,
                    &sfs_allprize_pay,
                    &sfs_winning_pos,
                    &sfs_accounts_datas,
                    &sfs_coupon_repeat,
                    &sfs_coupon_details})
        t->reset();
    gameType = 0;
    SoundOn = VibrationOn = true;
    playerCredit = 0;
    coinValue = 0;
    requestTimeOut = 5;
    gameCounterUpdated = false;
    winNumber = gameCount = totalGameTime = gameCounter = 0;
    LobbyReset();
}
