// Sine and square tones with a linear envelope.
#include "platform/audio/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Builds a tone sample by sample as wave times envelope times clamped volume. RenderTone and
// MakeTone both take their length from ToneSampleCount, so the count given to the clip matches the
// samples rendered. Where the two fades overlap, Envelope uses the lower ramp.
double Envelope(double t, double duration, double attack, double release) {
    double gain = 1;
    if (attack > 0 && t < attack) gain = t / attack;
    double untilEnd = duration - t;
    if (release > 0 && untilEnd < release) gain = std::min(gain, untilEnd / release);
    return std::clamp(gain, 0.0, 1.0);
}

}  // namespace

size_t ToneSampleCount(const ToneDef& def) {
    // The negated test turns a NaN duration into 0 samples too.
    if (def.sampleRate <= 0 || !(def.duration > 0)) return 0;
    return static_cast<size_t>(std::llround(def.duration * def.sampleRate));
}

std::vector<float> RenderTone(const ToneDef& def) {
    size_t count = ToneSampleCount(def);
    if (count == 0) return {};
    // Fades longer than the tone are shortened in proportion, so the peak is still reached.
    double fades = std::max(0.0, def.attack) + std::max(0.0, def.release);
    // In a 0.2 s tone, an attack of 0.3 and a release of 0.1 are halved to 0.15 and 0.05.
    double shrink = fades > def.duration ? def.duration / fades : 1.0;
    double attack = std::max(0.0, def.attack) * shrink;
    double release = std::max(0.0, def.release) * shrink;
    float volume = std::clamp(def.volume, 0.0f, 1.0f);

    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / def.sampleRate;
        // 440 Hz at 0.01 s is 4.4 cycles, so the phase is 0.4, the high half of a square wave.
        double phase = std::fmod(def.frequency * t, 1.0);
        double wave = def.waveform == Waveform::Sine ? std::sin(2 * std::numbers::pi * phase)
                                                     : (phase < 0.5 ? 1.0 : -1.0);
        samples[i] = static_cast<float>(wave * Envelope(t, def.duration, attack, release) * volume);
    }
    return samples;
}

AudioClipPtr MakeTone(const ToneDef& def) {
    return AudioClip::Generated(
        ToneSampleCount(def), def.sampleRate, 1, [def] { return RenderTone(def); }, def.name);
}

}  // namespace platform
