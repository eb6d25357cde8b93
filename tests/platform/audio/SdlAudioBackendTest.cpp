// The SDL2_mixer backend on the dummy audio driver: it opens (or falls back to silence with one line) and
// plays clips of either sample format and rate; a freed clip's chunk is released without a fault.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/Tone.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"

using namespace platform;

TEST(SdlAudioBackend, PlaysClipsOnTheDummyDriverOrFallsBackToSilence) {
    LogCapture log;
    FrameClock clock{FrameClock::Mode::Stepped};
    SdlAudioBackend backend;
    if (!backend.IsOpen()) {
        EXPECT_EQ(log.Count("sound is off"), 1u);
    }
    AudioSource source{backend, clock};

    auto floatClip = MakeTone({.duration = 0.05, .sampleRate = 48000, .name = "float"});
    auto intClip = AudioClip::FromSamples(std::vector<int16_t>(2205 * 2, 1000), 22050, 2, "int16");
    EXPECT_EQ(source.PlayOneShot(floatClip), backend.IsOpen());
    EXPECT_EQ(source.PlayOneShot(intClip), backend.IsOpen());

    source.SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(backend.MasterVolume(), 0.25f);
    source.Stop();

    floatClip.reset();  // its chunk is released once the next new clip is prepared
    EXPECT_EQ(source.PlayOneShot(MakeTone({.duration = 0.05, .name = "next"})), backend.IsOpen());
    EXPECT_FALSE(log.Contains("could not be prepared"));
}
