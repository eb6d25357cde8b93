// The round state every family shares, declared once: GAME_DATA_ROUND_FIELDS lists each field (type,
// name, process-start value, whether the lobby's reset puts it back). The list makes `gameData`'s statics
// of these names, both resets, and `RoundRecord`, the value a game's round state loads from the session
// when its scene starts and stores into it after each step. Adding a field is one line in the list.
#pragma once

#include <vector>

#define GAME_DATA_ROUND_FIELDS(X)                       \
    X(double, playerCredit, 0, Kept)                    \
    X(int, bonus, 1, ResetAtLobby)                      \
    X(int, totalBet, 0, ResetAtLobby)                   \
    X(int, previousBetAmount, 0, ResetAtLobby)          \
    X(double, winAmount, 0, ResetAtLobby)               \
    X(int, winNumber, 0, Kept)                          \
    X(int, gameCount, 0, Kept)                          \
    X(int, gameCounter, 0, Kept)                        \
    X(int, totalGameTime, 0, Kept)                      \
    X(bool, betAccepted, false, ResetAtLobby)           \
    X(bool, betSend, false, ResetAtLobby)               \
    X(bool, winReceived, false, ResetAtLobby)           \
    X(bool, wheelRotationWait, false, ResetAtLobby)     \
    X(bool, gameCounterUpdated, false, Kept)            \
    X(std::vector<int>, historyWinNo, , ResetAtLobby)   \
    X(std::vector<int>, historyBonus, , ResetAtLobby)   \
    X(std::vector<int>, historySide, , ResetAtLobby)    \
    X(std::vector<int>, betArray, , ResetAtLobby)       \
    X(std::vector<int>, singleBetArray, , ResetAtLobby) \
    X(std::vector<int>, doubleBetArray, , ResetAtLobby) \
    X(std::vector<int>, tripleBetArray, , ResetAtLobby)

#define GAME_DATA_MEMBER(type, name, init, lobby) type name{init};

// The shared round fields as one value, under the session's names.
struct RoundRecord {
    GAME_DATA_ROUND_FIELDS(GAME_DATA_MEMBER)
};
