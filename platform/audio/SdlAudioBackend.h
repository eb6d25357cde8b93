// Sound through SDL2_mixer: each clip is converted once to the device's format and cached as a chunk; each
// one-shot takes a free mixer channel. When no audio device opens, one line is logged and every call is a
// silent no-op. SDL stays inside the .cpp; this owns the audio subsystem for its lifetime.
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SdlAudioBackend : public AudioBackend {
public:
    // Mixer channels: a few more than the source's voice cap, since a channel is freed a little after the
    // clip's length has passed.
    explicit SdlAudioBackend(int mixChannels = 24);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool IsOpen() const;

    bool Play(const AudioClipPtr& clip) override;
    void StopAll() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return volume_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    float volume_ = 1;
};

}  // namespace platform
