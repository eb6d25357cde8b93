// Owns the backend and the effect source of one engine.
#include "platform/audio/AudioSystem.h"

#include "platform/audio/SilentAudioBackend.h"

namespace platform {

// Pairs a backend with the source that refers to it; the backend is declared first, so it is built
// first and destroyed last.
AudioSystem::AudioSystem()
    : backend_(std::make_unique<SilentAudioBackend>()),
      effects_(std::make_unique<AudioSource>(*backend_, FrameClock::Main())) {}

AudioSystem& AudioSystem::Of(Engine& engine) {
    return engine.System<AudioSystem>(Phase::Input);
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    float volume = backend_->MasterVolume();
    // The source refers to the old backend, so it goes first.
    effects_.reset();
    backend_ = std::move(backend);
    backend_->SetMasterVolume(volume);
    effects_ = std::make_unique<AudioSource>(*backend_, FrameClock::Main());
}

}  // namespace platform
