// Recording of what would have been played.
#include "platform/audio/SilentAudioBackend.h"

namespace platform {

bool SilentAudioBackend::Play(const AudioClipPtr& clip) {
    if (!clip) return false;
    played_.push_back({clip, volume_});
    return true;
}

void SilentAudioBackend::Clear() {
    played_.clear();
    stops_ = 0;
}

}  // namespace platform
