// What plays sound: starts a clip as one more mixed voice, stops everything, holds the master volume.
// Implemented by SdlAudioBackend (the device) and SilentAudioBackend (records, for tests and no device).
// The voice cap is not its business: AudioSource decides what may start.
#pragma once

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip once, mixed with whatever is playing; false when it could not start.
    virtual bool Play(const AudioClipPtr& clip) = 0;
    virtual void StopAll() = 0;
    // 0..1; applies at once to voices already playing.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

}  // namespace platform
