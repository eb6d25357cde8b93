// A backend that makes no sound and records every clip started and every stop, for tests; the SDL backend
// behaves like it when no audio device opens.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

struct PlayedSound {
    AudioClipPtr clip;
    float masterVolume;  // the master volume when it started
};

class SilentAudioBackend : public AudioBackend {
public:
    // Room for a game's worth of sounds, so recording one allocates nothing in a frame of play.
    SilentAudioBackend() { played_.reserve(256); }
    bool Play(const AudioClipPtr& clip) override;
    void StopAll() override { ++stops_; }
    void SetMasterVolume(float volume) override { volume_ = volume; }
    float MasterVolume() const override { return volume_; }

    const std::vector<PlayedSound>& Played() const { return played_; }
    size_t StopCount() const { return stops_; }
    void Clear();

private:
    std::vector<PlayedSound> played_;
    size_t stops_ = 0;
    float volume_ = 1;
};

}  // namespace platform
