// Short runs of tones joined into one clip each.
#include "client/Art/IntroSounds.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio/Tone.h"

namespace art {
namespace {

// Gives every note the same length and volume. The clip's length is the sum of the notes' sample
// counts, taken before any are rendered.
platform::AudioClipPtr Notes(std::initializer_list<double> frequencies, double noteSeconds, float volume,
                             platform::Waveform waveform, std::string name) {
    std::vector<platform::ToneDef> notes;
    size_t count = 0;
    for (double frequency : frequencies) {
        platform::ToneDef def;
        def.waveform = waveform;
        def.frequency = frequency;
        def.duration = noteSeconds;
        def.volume = volume;
        def.attack = 0.01;
        // The release scales with the note, so short notes still fade out before the next begins.
        def.release = noteSeconds / 3;
        notes.push_back(def);
        count += platform::ToneSampleCount(def);
    }
    // Captures the notes by value, so rendering does not depend on this function's locals. It must
    // yield as many samples as count promises.
    auto render = [notes] {
        std::vector<float> samples;
        for (const platform::ToneDef& def : notes) {
            auto note = platform::RenderTone(def);
            samples.insert(samples.end(), note.begin(), note.end());
        }
        return samples;
    };
    return platform::AudioClip::Generated(count, 44100, 1, render, std::move(name));
}

}  // namespace

// Six rising notes of 0.07 s, about 0.42 s in all.
platform::AudioClipPtr IntroWhoosh() {
    return Notes({196, 247, 294, 370, 440, 554}, 0.07, 0.25f, platform::Waveform::Sine, "introWhoosh");
}

platform::AudioClipPtr IntroShine() {
    return Notes({1319, 1760, 2637}, 0.12, 0.2f, platform::Waveform::Sine, "introShine");
}

// Two low, falling notes; the square wave's overtones make them harsher than the sine clips.
platform::AudioClipPtr IntroImpact() {
    return Notes({82, 62}, 0.25, 0.4f, platform::Waveform::Square, "introImpact");
}

}  // namespace art
