// Leaving a game for the lobby.
#include "Shell/gotoLobby.h"

#include "Shell/AudioManager.h"
#include "platform/core/Engine.h"

void gotoLobby::StopSoundAndLoadLobby(platform::Engine& engine) {
    if (auto* audio = AudioManager::Instance()) audio->StopSFX();
    engine.Scenes().LoadScene("Lobby");
}

void gotoLobby::moveToLobbyScene() {
    StopSoundAndLoadLobby(GetEngine());
}
