// Leaving a game for the lobby.
#include "gotoLobby.h"

#include "AudioManager.h"
#include "platform/core/Engine.h"

void gotoLobby::moveToLobbyScene() {
    if (auto* audio = AudioManager::Instance()) audio->StopSFX();
    GetEngine().Scenes().LoadScene("Lobby");
}
