// The resets and the round record's load and store, each made from the field lists.
#include "Shell/gameData.h"

// Expands the field lists into plain assignments, so a field added to a list is covered by both
// resets, and a round field also by LoadRound and StoreRound, with no edit here.
#define GAME_DATA_RESET(type, name, init, lobby) name = type{init};
#define GAME_DATA_LOBBY_ResetAtLobby(type, name, init) name = type{init};
#define GAME_DATA_LOBBY_Kept(type, name, init)
// Pastes the field's last argument onto the macro name to pick the action: Kept expands to
// nothing, ResetAtLobby to an assignment. So requestTimeOut keeps its value here, while
// GAME_DATA_RESET makes it int{5}.
#define GAME_DATA_LOBBY_RESET(type, name, init, lobby) GAME_DATA_LOBBY_##lobby(type, name, init)
#define GAME_DATA_LOAD(type, name, init, lobby) round.name = name;
#define GAME_DATA_STORE(type, name, init, lobby) name = round.name;

void gameData::LobbyReset() {
    GAME_DATA_SESSION_FIELDS(GAME_DATA_LOBBY_RESET)
    GAME_DATA_ROUND_FIELDS(GAME_DATA_LOBBY_RESET)
    GAME_DATA_ROUND_LOG_FIELDS(GAME_DATA_LOBBY_RESET)
}

void gameData::ResetToDefaults(){GAME_DATA_SESSION_FIELDS(GAME_DATA_RESET)
                                     GAME_DATA_ROUND_FIELDS(GAME_DATA_RESET)
                                         GAME_DATA_ROUND_LOG_FIELDS(GAME_DATA_RESET)}

RoundRecord gameData::LoadRound() {
    RoundRecord round;
    GAME_DATA_ROUND_FIELDS(GAME_DATA_LOAD)
    return round;
}

void gameData::StoreRound(const RoundRecord& round) {
    GAME_DATA_ROUND_FIELDS(GAME_DATA_STORE)
}
