// Pause and resume notices: only a resume after a pause, in a game scene, leaves for the lobby. The splash
// hands over to the configuration screen by itself; leaving it for the lobby would skip the configuration.
#include "AppStateManager.h"

#include "AudioManager.h"
#include "platform/core/Engine.h"

void AppStateManager::Awake() {
    platform::ClaimSingleton(this, instance_);
}

void AppStateManager::OnApplicationPause(bool paused) {
    if (paused) {
        wasPaused = true;
        return;
    }
    if (!wasPaused) return;
    auto& scenes = GetEngine().Scenes();
    std::string scene = scenes.ActiveSceneName();
    if (scene == "Intro" || scene == "Loading" || scene == "Login" || scene == "Lobby") return;
    if (auto* audio = AudioManager::Instance()) audio->StopSFX();
    scenes.LoadScene("Lobby");
}
