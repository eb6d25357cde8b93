// The client's one sound player: a long-lived singleton that plays every clip as an overlapping one-shot on
// the engine's effect source, with one named operation per clip so callers never handle clips themselves.
#pragma once

#include <vector>

#include "Shell/AudioManagerClips.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioManager : public platform::Component {
public:
    static AudioManager* Instance() { return instance_.Get(); }

    // Scene settings: one clip per named sound (any may be empty) and the roulette number announcements.
#define AUDIO_MANAGER_FIELD(operation, clip) platform::AudioClipPtr clip;
    AUDIO_MANAGER_CLIPS(AUDIO_MANAGER_FIELD)
#undef AUDIO_MANAGER_FIELD
#define AUDIO_MANAGER_COLOUR_FIELD(clip) platform::AudioClipPtr clip;
    AUDIO_MANAGER_COLOUR_CLIPS(AUDIO_MANAGER_COLOUR_FIELD)
#undef AUDIO_MANAGER_COLOUR_FIELD
    std::vector<platform::AudioClipPtr> RoulettePosSounds;

    void Play(const platform::AudioClipPtr& clip);
    void StopSFX();
    void VibratePhone();
    void Play_RouletteWinNumberPos(int winPos);
    // 1 green, 2 black, 3 red; anything else plays nothing.
    void Play_RouletteColour(int clr);

#define AUDIO_MANAGER_OPERATION(operation, clip) \
    void operation() {                           \
        Play(clip);                              \
    }
    AUDIO_MANAGER_CLIPS(AUDIO_MANAGER_OPERATION)
#undef AUDIO_MANAGER_OPERATION

protected:
    void Awake() override;

private:
    static inline platform::Ref<AudioManager> instance_;
};
