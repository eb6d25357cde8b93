// Playback through the engine's effect source; vibration only while the player has it on.
#include "Shell/AudioManager.h"

#include "Shell/gameData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"

void AudioManager::Awake() {
    platform::ClaimSingleton(this, instance_);
}

void AudioManager::Play(const platform::AudioClipPtr& clip) {
    if (clip) platform::AudioSystem::Of(GetEngine()).Effects().PlayOneShot(clip);
}

void AudioManager::StopSFX() {
    platform::AudioSystem::Of(GetEngine()).Effects().Stop();
}

void AudioManager::VibratePhone() {
    if (gameData::VibrationOn) platform::Device::Of(GetEngine()).Vibrate();
}

void AudioManager::Play_RouletteWinNumberPos(int winPos) {
    // A number the announcements do not cover plays nothing.
    if (winPos >= 0 && winPos < static_cast<int>(RoulettePosSounds.size())) Play(RoulettePosSounds[winPos]);
}

void AudioManager::Play_RouletteColour(int clr) {
    switch (clr) {
        case 1:
            Play(greenSound);
            break;
        case 2:
            Play(blackSound);
            break;
        case 3:
            Play(redSound);
            break;
        default:
            break;
    }
}
