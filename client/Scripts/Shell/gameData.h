// The one process-wide session record every screen and game reads and writes: configuration from the remote
// document, the session, the game being played and the round state. Main thread only; never stored.
// Money is held as double so a large balance keeps its cents.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A text that may be absent (an element missing from the configuration stays absent, not empty).
using Text = std::optional<std::string>;

inline const std::string& Str(const Text& text) {
    static const std::string empty;
    return text ? *text : empty;
}

struct gameData {
    // Configuration flags.
    static inline int xmasLoginGirlCap = 0;
    static inline int xmasLoginSnow = 0;
    static inline int lobbyGoldFlow = 0;
    static inline int lobbyModelShow = 0;
    static inline int lobbyModelStatic = 0;
    static inline int lobbyModelId = 0;
    static inline int longPressBet = 0;

    // Session and addresses.
    static inline Text loginURL;
    static inline int gameType = 0;
    static inline bool SoundOn = true;
    static inline bool VibrationOn = true;
    static inline Text adminMessage;
    static inline Text gameVersion;
    static inline Text playerName;
    static inline double playerCredit = 0;
    static inline int coinValue = 0;
    static inline Text gameCode;
    static inline Text gameName;
    static inline int requestTimeOut = 5;
    static inline bool gameCounterUpdated = false;
    static inline Text playerId;
    static inline Text gameAgent;
    static inline Text gameStockey;
    static inline Text gameSuperStockey;
    static inline Text gameKey;
    static inline Text buildPathURL;
    static inline Text roomAuth;
    static inline Text playerDetailsURL;
    static inline Text passwordChangeURL;
    static inline Text logoutURL;
    static inline Text timerAdjustURL;
    static inline Text takegameStartURL;
    static inline Text takeGameBetSendURL;
    static inline Text takeGameWinURL;
    static inline Text takeGameClaimURL;
    static inline Text smartGameStartURL;
    static inline Text smartGameBetSendURL;

    // Filled from the configuration, read by nothing yet.
    static inline Text sfs_player_alive;
    static inline Text sfs_game_start;
    static inline Text sfs_time_adj;
    static inline Text sfs_room_lot;
    static inline Text sfs_room_win;
    static inline Text sfs_coupon_rem;
    static inline Text sfs_player_detas;
    static inline Text sfs_prize_pay;
    static inline Text sfs_allprize_pay;
    static inline Text sfs_winning_pos;
    static inline Text sfs_accounts_datas;
    static inline Text sfs_coupon_repeat;
    static inline Text sfs_coupon_details;

    // Round state.
    static inline int bonus = 1;
    static inline int totalBet = 0;
    static inline int previousBetAmount = 0;
    static inline double winAmount = 0;
    static inline int winNumber = 0;
    static inline int gameCount = 0;
    static inline bool betAccepted = false;
    static inline bool winReceived = false;
    static inline bool wheelRotationWait = false;
    static inline bool betSend = false;
    static inline int totalGameTime = 0;
    static inline int gameCounter = 0;
    static inline std::vector<int> historyWinNo;
    static inline std::vector<int> historyBonus;
    static inline std::vector<int> historySide;
    static inline std::vector<int> betArray;
    static inline std::vector<int> singleBetArray;
    static inline std::vector<int> doubleBetArray;
    static inline std::vector<int> tripleBetArray;

    // The round log: five parallel lists, one entry per round with a bet.
    static inline std::vector<int> gameSummaryId;
    static inline std::vector<int> gameSummaryWinNo;
    static inline std::vector<int> gameSummaryBonus;
    static inline std::vector<int> gameSummaryBet;
    static inline std::vector<double> gameSummaryWon;

    // What the lobby does first each time it starts: clears the round state, keeps everything else.
    static void LobbyReset();
    // Every field back to its process-start value (tests).
    static void ResetToDefaults();
};
