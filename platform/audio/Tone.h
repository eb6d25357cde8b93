// Generated tones for the sounds made in code: a sine or square wave with a linear attack and release.
// Pure functions of their settings; RenderTone gives the samples so callers can join notes into one clip.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

enum class Waveform { Sine, Square };

struct ToneDef {
    Waveform waveform = Waveform::Sine;
    double frequency = 440;  // Hz
    double duration = 0.2;   // seconds
    float volume = 0.5f;     // peak amplitude, 0..1
    double attack = 0.005;   // seconds of fade-in; short fades keep the start and end free of clicks
    double release = 0.05;   // seconds of fade-out at the end
    int sampleRate = 44100;
    std::string name{};
};

// Mono float samples of the tone.
std::vector<float> RenderTone(const ToneDef& def);
// How many samples RenderTone gives, without making them.
size_t ToneSampleCount(const ToneDef& def);
// The tone as a mono clip, generated when first played; null (with a log line) when the settings give no
// samples.
AudioClipPtr MakeTone(const ToneDef& def);

}  // namespace platform
