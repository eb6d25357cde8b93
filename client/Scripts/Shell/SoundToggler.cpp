// The sound toggle through the master volume.
#include "Shell/SoundToggler.h"

#include "Shell/gameData.h"
#include "platform/audio/AudioSystem.h"

// Shows gameData::SoundOn on the toggle without raising its change event, then subscribes, so
// later changes write the flag and set the master volume to 1 or 0.
void SoundToggler::Awake() {
    if (!soundToggle) return;
    soundToggle->SetIsOnWithoutNotify(gameData::SoundOn);
    changed_ = soundToggle->OnValueChanged().Subscribe([this](bool) { ToggleAudio(); });
}

void SoundToggler::ToggleAudio() {
    gameData::SoundOn = soundToggle && soundToggle->IsOn();
    platform::AudioSystem::Of(GetEngine()).Effects().SetMasterVolume(gameData::SoundOn ? 1.0f : 0.0f);
}
