// One tone per clip: pitches step through a pentatonic ladder so neighbouring sounds stay distinguishable;
// wheel and heartbeat clips are longer and lower.
#include "client/Art/ClientSounds.h"

#include <array>
#include <cmath>
#include <string_view>

#include "Shell/AudioManager.h"
#include "platform/audio/Tone.h"

namespace art {
namespace {

// Five ladder steps times three octaves give 15 pitches before they repeat. Index 7 is step 2 in
// the second octave: 330 * 5/4 * 2 = 825 Hz.
platform::AudioClipPtr ToneFor(int index, std::string_view name) {
    static constexpr std::array<double, 5> kLadder = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3};
    platform::ToneDef def;
    def.name = std::string(name);
    def.frequency = 330.0 * kLadder[index % 5] * std::pow(2.0, (index / 5) % 3);
    def.duration = 0.12;
    def.volume = 0.35f;
    // "heel" matches a name with either "wheel" or "Wheel".
    if (name.find("heel") != std::string_view::npos || name.find("Rotation") != std::string_view::npos) {
        def.frequency /= 2;
        def.duration = 0.6;
    }
    // Runs after the wheel test, so a name matching both lasts 0.4.
    if (name.find("win") != std::string_view::npos || name.find("Win") != std::string_view::npos)
        def.duration = 0.4;
    if (name == "heartBeat") {
        def.frequency = 80;
        def.waveform = platform::Waveform::Square;
    }
    return platform::MakeTone(def);
}

}  // namespace

// One index runs through both lists, so adding or moving a clip changes the pitch of those after
// it. The macros pass the member's own name on as the tone's name.
void AssignClientSounds(AudioManager& audio) {
    int index = 0;
#define ASSIGN_CLIP(operation, clip) audio.clip = ToneFor(index++, #clip);
    AUDIO_MANAGER_CLIPS(ASSIGN_CLIP)
#undef ASSIGN_CLIP
#define ASSIGN_COLOUR(clip) audio.clip = ToneFor(index++, #clip);
    AUDIO_MANAGER_COLOUR_CLIPS(ASSIGN_COLOUR)
#undef ASSIGN_COLOUR
}

}  // namespace art
