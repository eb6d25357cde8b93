// The effect source over the recording backend: overlap, stop all, master volume and the voice cap.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/Tone.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Checks how play requests become voices, how clips are validated and how tones are rendered. The
// fixture puts a source over a recording backend and a stepped clock, so a test moves time itself
// with BeginFrame and can hit the exact moment a sound ends. Two clips of different length, 0.1 s
// and 1 s, show which voices survive a step or a full cap.
AudioClipPtr Tone(double seconds, const char* name) {
    return MakeTone({.duration = seconds, .name = name});
}

class AudioSourceTest : public ::testing::Test {
protected:
    FrameClock clock{FrameClock::Mode::Stepped};
    SilentAudioBackend backend;
    // Built from the backend and the clock, so it is declared after them.
    AudioSource source{backend, clock};
    AudioClipPtr chip = Tone(0.1, "chip");
    AudioClipPtr wheel = Tone(1.0, "wheel");
};

TEST_F(AudioSourceTest, OneShotsInOneFrameOverlapAndNullClipPlaysNothing) {
    EXPECT_TRUE(source.PlayOneShot(chip));
    EXPECT_TRUE(source.PlayOneShot(wheel));
    EXPECT_TRUE(source.PlayOneShot(chip));
    EXPECT_FALSE(source.PlayOneShot(nullptr));

    ASSERT_EQ(backend.Played().size(), 3u);
    EXPECT_EQ(backend.Played()[0].clip, chip);
    EXPECT_EQ(backend.Played()[1].clip, wheel);
    EXPECT_EQ(backend.Played()[2].clip, chip);
    // Voices are counted per call, not per clip: chip holds two of the three, and the refused null
    // holds none.
    EXPECT_EQ(source.ActiveVoices(), 3u);

    clock.BeginFrame(0.2);  // the chips are over, the wheel still turns
    EXPECT_EQ(source.ActiveVoices(), 1u);
}

TEST_F(AudioSourceTest, StopEndsEveryVoiceAndFreesTheCap) {
    // Time stands still during the loop, so no wheel ends and the cap stays full for the refusal
    // below.
    for (size_t i = 0; i < source.VoiceCap(); ++i) source.PlayOneShot(wheel);
    EXPECT_FALSE(source.PlayOneShot(chip));

    source.Stop();
    // One call to the backend covers the whole source, however many voices were playing.
    EXPECT_EQ(backend.StopCount(), 1u);
    EXPECT_EQ(source.ActiveVoices(), 0u);
    EXPECT_TRUE(source.PlayOneShot(chip));
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndMutesWithoutSkippingSounds) {
    struct Case {
        float asked;
        float kept;
    };
    // The cases are a value in range, one below, one above, and NaN. NaN needs a case of its own
    // because its comparisons are false, so an ordinary clamp would pass it through.
    for (Case c :
         {Case{0.5f, 0.5f}, Case{-1, 0}, Case{2, 1}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        source.SetMasterVolume(c.asked);
        EXPECT_FLOAT_EQ(source.MasterVolume(), c.kept) << c.asked;
    }

    source.SetMasterVolume(0);
    EXPECT_TRUE(source.PlayOneShot(chip));  // muted sounds still play, so turning sound on mid-sound is heard
    source.SetMasterVolume(1);
    EXPECT_TRUE(source.PlayOneShot(chip));
    ASSERT_EQ(backend.Played().size(), 2u);
    // Each record holds the master volume at the time of its own play call.
    EXPECT_FLOAT_EQ(backend.Played()[0].masterVolume, 0);
    EXPECT_FLOAT_EQ(backend.Played()[1].masterVolume, 1);
}

TEST_F(AudioSourceTest, BurstBeyondTheCapIsDroppedAndNeverCutsALongSound) {
    source.PlayOneShot(wheel);
    int started = 0;
    for (int i = 0; i < 100; ++i) started += source.PlayOneShot(chip) ? 1 : 0;

    // The wheel holds one voice and 15 chips take the rest, which makes the cap 16. The other 85
    // requests are refused rather than taking over the wheel's voice.
    EXPECT_EQ(started, 15);
    EXPECT_EQ(backend.Played().size(), AudioSource::kDefaultVoiceCap);
    EXPECT_EQ(backend.Played().front().clip, wheel);

    clock.BeginFrame(0.1);  // the chips end exactly now; the wheel keeps its voice
    // A voice whose end equals the current time already counts as over. If it did not, 16 voices
    // would still be active here and no chip could start below.
    EXPECT_EQ(source.ActiveVoices(), 1u);
    started = 0;
    for (int i = 0; i < 100; ++i) started += source.PlayOneShot(chip) ? 1 : 0;
    EXPECT_EQ(started, 15);
}

TEST(AudioClip, RefusesUnusableSamplesWithALogLine) {
    struct Case {
        std::vector<float> samples;
        int rate;
        int channels;
    };
    // In order: a rate of zero, three channels, no samples, and three samples that do not divide
    // into stereo frames.
    for (const Case& c :
         {Case{{0.f}, 0, 1}, Case{{0.f}, 44100, 3}, Case{{}, 44100, 1}, Case{{0.f, 0.f, 0.f}, 44100, 2}}) {
        // A new capture per case, so a line logged for an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_EQ(AudioClip::FromSamples(c.samples, c.rate, c.channels, "bad"), nullptr);
        EXPECT_TRUE(log.Contains("Audio: clip 'bad'"));
    }
    auto stereo = AudioClip::FromSamples(std::vector<int16_t>(4000), 8000, 2);
    ASSERT_NE(stereo, nullptr);
    // 4000 values over two channels are 2000 frames; at 8000 a second they last 0.25 s, and at two
    // bytes a value they take 8000 bytes.
    EXPECT_EQ(stereo->FrameCount(), 2000u);
    EXPECT_DOUBLE_EQ(stereo->Duration(), 0.25);
    EXPECT_EQ(stereo->ByteSize(), 8000u);
}

TEST(Tone, HasItsLengthPeakAndQuietEnds) {
    auto samples = RenderTone({.waveform = Waveform::Square,
                               .frequency = 100,
                               .duration = 0.5,
                               .volume = 0.8f,
                               .attack = 0.01,
                               .release = 0.1,
                               .sampleRate = 8000});
    ASSERT_EQ(samples.size(), 4000u);
    EXPECT_FLOAT_EQ(samples[0], 0);
    EXPECT_LT(std::abs(samples.back()), 0.01f);
    // At 8000 samples a second a 100 Hz period is 80 samples. 1050 is 13 periods plus 10, and 1010
    // is 12 periods plus 50. Both lie after the attack (80 samples) and before the release (the
    // last 800), so the full volume shows.
    EXPECT_FLOAT_EQ(samples[1050], 0.8f);   // an eighth into a period
    EXPECT_FLOAT_EQ(samples[1010], -0.8f);  // five eighths into one

    // Fades longer than the tone shrink in proportion instead of leaving it silent.
    auto shortTone = RenderTone({.duration = 0.01, .attack = 0.02, .release = 0.02, .sampleRate = 8000});
    // The two fades ask for 0.04 s of a 0.01 s tone. Shrunk in proportion they get 0.005 s each,
    // which still leaves a peak in the middle.
    float peak = 0;
    for (float s : shortTone) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f);
    EXPECT_TRUE(RenderTone({.duration = 0}).empty());
}

TEST(Tone, ClipKnowsItsLengthAtOnceAndMakesTheSamplesOnFirstUse) {
    ToneDef def{.frequency = 300, .duration = 0.25, .sampleRate = 8000, .name = "beep"};
    int renders = 0;
    // The length comes from the definition alone: 0.25 s at 8000 a second gives 2000 samples
    // without rendering.
    auto clip = AudioClip::Generated(ToneSampleCount(def), def.sampleRate, 1, [&] {
        ++renders;
        return RenderTone(def);
    });
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->FrameCount(), 2000u);
    EXPECT_DOUBLE_EQ(clip->Duration(), 0.25);
    EXPECT_EQ(renders, 0) << "nothing is made until the samples are asked for";
    auto samples = clip->FloatSamples();
    EXPECT_EQ(std::vector<float>(samples.begin(), samples.end()), RenderTone(def));
    EXPECT_EQ(clip->ByteSize(), 2000u * sizeof(float));
    // The direct RenderTone call above bypasses the counter, so 1 means FloatSamples rendered once
    // and ByteSize did not render again.
    EXPECT_EQ(renders, 1);
    auto made = MakeTone(def);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->FrameCount(), 2000u);
    EXPECT_EQ(MakeTone({.duration = 0}), nullptr);
}

}  // namespace
