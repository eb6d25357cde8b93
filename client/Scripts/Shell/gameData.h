// The one process-wide session record every screen and game reads and writes: configuration from the remote
// document, the session, the game being played and the round state. Main thread only; never stored.
// Money is held as double so a large balance keeps its cents.
//
// Each field is declared once, in one of the lists below: type, name, process-start value, and whether the
// lobby's reset puts it back. The lists make the statics, both resets and, for the round fields every
// family shares, the `RoundRecord` a game's round state loads from and stores into the session.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Shell/RoundRecord.h"

// A text that may be absent (an element missing from the configuration stays absent, not empty).
using Text = std::optional<std::string>;

inline const std::string& Str(const Text& text) {
    static const std::string empty;
    return text ? *text : empty;
}

// Configuration, session and addresses: kept by the lobby's reset.
#define GAME_DATA_SESSION_FIELDS(X)                           \
    /* Configuration flags. */                                \
    X(int, xmasLoginGirlCap, 0, Kept)                         \
    X(int, xmasLoginSnow, 0, Kept)                            \
    X(int, lobbyGoldFlow, 0, Kept)                            \
    X(int, lobbyModelShow, 0, Kept)                           \
    X(int, lobbyModelStatic, 0, Kept)                         \
    X(int, lobbyModelId, 0, Kept)                             \
    X(int, longPressBet, 0, Kept)                             \
    /* Session and addresses. */                              \
    X(Text, loginURL, , Kept)                                 \
    X(int, gameType, 0, Kept)                                 \
    X(bool, SoundOn, true, Kept)                              \
    X(bool, VibrationOn, true, Kept)                          \
    X(Text, adminMessage, , Kept)                             \
    X(Text, gameVersion, , Kept)                              \
    X(Text, playerName, , Kept)                               \
    X(int, coinValue, 0, Kept)                                \
    X(Text, gameCode, , Kept)                                 \
    X(Text, gameName, , Kept)                                 \
    X(int, requestTimeOut, 5, Kept)                           \
    X(Text, playerId, , Kept)                                 \
    X(Text, gameAgent, , Kept)                                \
    X(Text, gameStockey, , Kept)                              \
    X(Text, gameSuperStockey, , Kept)                         \
    X(Text, gameKey, , Kept)                                  \
    X(Text, buildPathURL, , Kept)                             \
    X(Text, roomAuth, , Kept)                                 \
    X(Text, playerDetailsURL, , Kept)                         \
    X(Text, passwordChangeURL, , Kept)                        \
    X(Text, logoutURL, , Kept)                                \
    X(Text, timerAdjustURL, , Kept)                           \
    X(Text, takegameStartURL, , Kept)                         \
    X(Text, takeGameBetSendURL, , Kept)                       \
    X(Text, takeGameWinURL, , Kept)                           \
    X(Text, takeGameClaimURL, , Kept)                         \
    X(Text, smartGameStartURL, , Kept)                        \
    X(Text, smartGameBetSendURL, , Kept)                      \
    /* Filled from the configuration, read by nothing yet. */ \
    X(Text, sfs_player_alive, , Kept)                         \
    X(Text, sfs_game_start, , Kept)                           \
    X(Text, sfs_time_adj, , Kept)                             \
    X(Text, sfs_room_lot, , Kept)                             \
    X(Text, sfs_room_win, , Kept)                             \
    X(Text, sfs_coupon_rem, , Kept)                           \
    X(Text, sfs_player_detas, , Kept)                         \
    X(Text, sfs_prize_pay, , Kept)                            \
    X(Text, sfs_allprize_pay, , Kept)                         \
    X(Text, sfs_winning_pos, , Kept)                          \
    X(Text, sfs_accounts_datas, , Kept)                       \
    X(Text, sfs_coupon_repeat, , Kept)                        \
    X(Text, sfs_coupon_details, , Kept)

// The round log: five parallel lists, one entry per round with a bet.
#define GAME_DATA_ROUND_LOG_FIELDS(X)                     \
    X(std::vector<int>, gameSummaryId, , ResetAtLobby)    \
    X(std::vector<int>, gameSummaryWinNo, , ResetAtLobby) \
    X(std::vector<int>, gameSummaryBonus, , ResetAtLobby) \
    X(std::vector<int>, gameSummaryBet, , ResetAtLobby)   \
    X(std::vector<double>, gameSummaryWon, , ResetAtLobby)

struct gameData {
#define GAME_DATA_STATIC(type, name, init, lobby) static inline type name{init};
    GAME_DATA_SESSION_FIELDS(GAME_DATA_STATIC)
    GAME_DATA_ROUND_FIELDS(GAME_DATA_STATIC)
    GAME_DATA_ROUND_LOG_FIELDS(GAME_DATA_STATIC)
#undef GAME_DATA_STATIC

    // What the lobby does first each time it starts: clears the round state, keeps everything else.
    static void LobbyReset();
    // Every field back to its process-start value (tests).
    static void ResetToDefaults();

    // The shared round fields, read at once and written back at once.
    static RoundRecord LoadRound();
    static void StoreRound(const RoundRecord& round);
};
