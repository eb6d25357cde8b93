// Voice counting by end time.
#include "platform/audio/VoiceLimiter.h"

#include <algorithm>

namespace platform {

// Keeps one end time per voice; HasRoom drops those at or before `now`, while Sounding counts the
// later ones and removes nothing.
bool VoiceLimiter::HasRoom(double now) {
    std::erase_if(ends_, [now](double end) { return end <= now; });
    return ends_.size() < cap_;
}

size_t VoiceLimiter::Sounding(double now) const {
    return static_cast<size_t>(
        std::count_if(ends_.begin(), ends_.end(), [now](double end) { return end > now; }));
}

}  // namespace platform
