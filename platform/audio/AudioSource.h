// The effect source: overlapping one-shots, stop all and the master volume, over an AudioBackend.
// At most `voiceCap` one-shots sound at once; one asked for while the cap is full is dropped, not swapped
// for the oldest, so a burst of a hundred chip sounds in one frame plays its first voices and never cuts
// a long sound (a wheel turning) that was already playing. Voices are timed on the clock's real time.
#pragma once

#include <cstddef>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceLimiter.h"
#include "platform/core/FrameClock.h"

namespace platform {

class AudioSource {
public:
    static constexpr size_t kDefaultVoiceCap = 16;

    AudioSource(AudioBackend& backend, const FrameClock& clock, size_t voiceCap = kDefaultVoiceCap);

    // Plays the clip once over whatever is playing. A null clip plays nothing; returns whether it started.
    bool PlayOneShot(const AudioClipPtr& clip);
    // Stops every voice at once.
    void Stop();
    // Clamped to 0..1 (NaN counts as 0); mutes or restores what is playing at once.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return backend_.MasterVolume(); }

    size_t ActiveVoices() const { return voices_.Sounding(clock_.RealtimeSinceStartup()); }
    size_t VoiceCap() const { return voices_.Cap(); }

private:
    AudioBackend& backend_;
    const FrameClock& clock_;
    VoiceLimiter voices_;
};

}  // namespace platform
