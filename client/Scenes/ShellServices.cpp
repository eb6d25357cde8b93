// Made on first use, then kept across scene loads by the singletons themselves.
#include "client/Scenes/ShellServices.h"

#include "Shell/AppStateManager.h"
#include "Shell/AudioManager.h"
#include "Shell/TimeManager.h"
#include "client/Art/ClientSounds.h"
#include "platform/core/Scene.h"

namespace scenes {

void EnsureShellServices(platform::Scene& scene) {
    if (!TimeManager::Instance()) scene.CreateObject("TimeManager")->AddComponent<TimeManager>();
    if (!AudioManager::Instance()) {
        auto* audio = scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
        art::AssignClientSounds(*audio);
    }
    if (!AppStateManager::instance()) scene.CreateObject("AppStateManager")->AddComponent<AppStateManager>();
}

}  // namespace scenes
