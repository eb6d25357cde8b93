// One-shots under the voice cap.
#include "platform/audio/AudioSource.h"

namespace platform {

// Gates each one-shot on the voice limiter, then on the backend, and books the voice only once the
// backend has accepted it, so a refused sound takes up no room.
AudioSource::AudioSource(AudioBackend& backend, const FrameClock& clock, size_t voiceCap)
    : backend_(backend), clock_(clock), voices_(voiceCap) {}

bool AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    if (!clip) return false;
    double now = clock_.RealtimeSinceStartup();
    if (!voices_.HasRoom(now)) return false;
    if (!backend_.Play(clip)) return false;
    voices_.Add(now, clip->Duration());
    return true;
}

void AudioSource::Stop() {
    backend_.StopAll();
    voices_.Clear();
}

void AudioSource::SetMasterVolume(float volume) {
    // The negated test also catches NaN, which `volume < 0` would let through.
    if (!(volume >= 0)) volume = 0;
    if (volume > 1) volume = 1;
    backend_.SetMasterVolume(volume);
}

}  // namespace platform
