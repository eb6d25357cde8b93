// The engine's sound output: one backend (silent until the program installs the device's) and the one effect
// source every sound is played on. One per engine (AudioSystem::Of), so each test starts silent and fresh.
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace platform {

class AudioSystem : public FrameSystem {
public:
    AudioSystem();
    static AudioSystem& Of(Engine& engine);

    // Replaces the backend (the program installs SdlAudioBackend at start-up, before any sound plays).
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }
    AudioSource& Effects() { return *effects_; }

    void StepFrame(Engine&, double) override {}

private:
    std::unique_ptr<AudioBackend> backend_;
    std::unique_ptr<AudioSource> effects_;
};

}  // namespace platform
