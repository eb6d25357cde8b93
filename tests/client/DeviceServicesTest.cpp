// Resume handling, the toggles, the canvas match table and the sound player's edge cases.
#include <gtest/gtest.h>

#include "AppStateManager.h"
#include "AudioManager.h"
#include "DynamicCanvasScaler.h"
#include "SoundToggler.h"
#include "VibrationToggler.h"
#include "gameData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/Tone.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

using platform::testing::TestHarness;

namespace {

// The scenes that are not games, the splash first, and every game scene.
constexpr const char* kShellScenes[] = {"Intro", "Loading", "Login", "Lobby"};
constexpr const char* kGameScenes[] = {"AmericanFunRlt", "ZedUruzedarEuropean"};

class DeviceServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        // The raw pointer is taken before ownership moves to the audio system. The test only
        // borrows it to read what was played and how often sound was stopped.
        silent = backend.get();
        platform::AudioSystem::Of(h.GetEngine()).UseBackend(std::move(backend));
        // Shell and game scenes are built the same way, so a difference in how they handle a
        // resume can only come from the scene's name.
        auto shell = [](platform::Scene& s) {
            auto* o = s.CreateObject("services");
            o->AddComponent<AudioManager>();
            o->AddComponent<AppStateManager>();
        };
        for (const char* name : kShellScenes) h.Register(name, shell);
        for (const char* name : kGameScenes) h.Register(name, shell);
        h.Load("Loading");
        // The instance exists only once a scene has been built, so the load has to come first.
        audio = AudioManager::Instance();
        // This is the only clip the fixture sets; the other named sounds have none, which the edge
        // case test relies on.
        audio->ticSound = platform::MakeTone({});
    }
    TestHarness h;
    platform::SilentAudioBackend* silent = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(DeviceServicesTest, ResumeInAGameStopsSoundAndLoadsLobbyButNotInTheShell) {
    // A requested scene change is given a step before anything depends on it: one step after the
    // load and another after the resume, so that a lobby load asked for by the resume shows up in
    // the active scene.
    auto pauseAndResumeIn = [this](const char* scene) {
        h.GetEngine().Scenes().LoadScene(scene);
        h.Step();
        h.GetEngine().RaisePause(true);
        h.GetEngine().RaisePause(false);
        h.Step();
    };
    h.GetEngine().Scenes().LoadScene("Intro");
    h.Step();
    h.GetEngine().RaisePause(false);  // a resume without a pause, as at start: nothing
    h.Step();
    EXPECT_EQ(h.ActiveScene(), "Intro");

    // The splash goes on to the configuration screen by itself: a lobby now would have no configuration.
    for (const char* scene : kShellScenes) {
        pauseAndResumeIn(scene);
        EXPECT_EQ(h.ActiveScene(), scene);
        // The stop count is a running total, so 0 after each shell scene means that none of them
        // stopped the sound.
        EXPECT_EQ(silent->StopCount(), 0u) << scene;
    }
    size_t stops = 0;
    for (const char* scene : kGameScenes) {
        pauseAndResumeIn(scene);
        EXPECT_EQ(h.ActiveScene(), "Lobby") << scene;
        // The expected total grows by one per game: 1 after the first resume and 2 after the
        // second. A missed stop or a double stop both fail.
        EXPECT_EQ(silent->StopCount(), ++stops) << scene;
    }
}

TEST_F(DeviceServicesTest, NamedSoundsAndTheirEdgeCases) {
    audio->PlayTicSound();
    audio->FunGreen_PlayChipPlace();  // no clip set: nothing, no error
    // These colour and position values must be harmless: the played list below still holds just
    // the tic sound.
    audio->Play_RouletteColour(0);
    audio->Play_RouletteColour(4);
    audio->Play_RouletteWinNumberPos(99);
    audio->Play_RouletteWinNumberPos(-1);
    EXPECT_EQ(silent->Played().size(), 1u);
    // The silent case has to run first, because the log accumulates and a vibration already
    // written would spoil the check for its absence.
    gameData::VibrationOn = false;
    audio->VibratePhone();
    EXPECT_FALSE(h.Log().Contains("Vibrate"));
    gameData::VibrationOn = true;
    audio->VibratePhone();
    EXPECT_TRUE(h.Log().Contains("Vibrate"));
}

TEST_F(DeviceServicesTest, TogglesShowTheStateAndDriveVolumeAndVibration) {
    gameData::SoundOn = false;
    auto* holder = h.Scenes().ActiveScene()->CreateObject("toggles");
    auto* soundToggle = holder->CreateChild("sound")->AddComponent<platform::Toggle>();
    auto* vibrationToggle = holder->CreateChild("vibration")->AddComponent<platform::Toggle>();
    // The toggle is set on while the sound flag is off, so the check below passes only if the
    // toggler overwrites the toggle from the stored state.
    soundToggle->SetIsOn(true);
    holder->SetActive(false);  // the togglers wake with their references set, as a scene builds them
    holder->AddComponent<SoundToggler>()->soundToggle = soundToggle;
    holder->AddComponent<VibrationToggler>()->vibrationToggle = vibrationToggle;
    holder->SetActive(true);
    EXPECT_FALSE(soundToggle->IsOn());  // shows the current state
    EXPECT_TRUE(vibrationToggle->IsOn());

    auto& effects = platform::AudioSystem::Of(h.GetEngine()).Effects();
    // From here control runs the other way: changing a toggle writes the stored flag, and for
    // sound also sets the effects' master volume to 1 or 0.
    soundToggle->SetIsOn(true);
    EXPECT_TRUE(gameData::SoundOn);
    EXPECT_EQ(effects.MasterVolume(), 1.0f);
    soundToggle->SetIsOn(false);
    EXPECT_EQ(effects.MasterVolume(), 0.0f);
    vibrationToggle->SetIsOn(false);
    EXPECT_FALSE(gameData::VibrationOn);
}

TEST(DynamicCanvasScaler, MatchByAspect) {
    DynamicCanvasScaler scaler;
    struct Case {
        int w, h;
        float match;
    };
    // The match does not simply grow with the aspect ratio. 2048x1536 (1.33) and 1600x1000 (1.6)
    // give 0.5, while the narrower 1280x1024 (1.25) gives 1, as do the wide screens from about
    // 1.78 up. A single threshold cannot replace this table.
    for (Case c : {Case{2400, 1080, 1}, Case{1920, 1080, 1}, Case{2048, 1536, 0.5f}, Case{1280, 1024, 1},
                   Case{1366, 768, 1}, Case{1600, 1000, 0.5f}})
        EXPECT_EQ(scaler.MatchFor(c.w, c.h), c.match) << c.w << "x" << c.h;
}

}  // namespace
