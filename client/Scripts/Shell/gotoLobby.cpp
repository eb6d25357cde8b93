// Leaving a game for the lobby.
#include "Shell/gotoLobby.h"

#include "Shell/AudioManager.h"
#include "platform/core/Engine.h"

void gotoLobby::moveToLobbyScene() {
    if (auto* audio = AudioManager::Instance()) audio->StopSFX();
    GetEngine().Scenes().LoadScene("Lobby");
}
