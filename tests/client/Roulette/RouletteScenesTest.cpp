// Both roulette scenes as the client builds them, on the stepped clock with a scripted result: the blink
// behind the clock before betting closes, Exit reachable during the spin, and the back key.
#include <gtest/gtest.h>

#include "../TakeGame/ScriptedHttp.h"
#include "TakeGame/TakeGameController.h"
#include "TimeManager.h"
#include "client/Scenes/AmericanFunRltScene.h"
#include "client/Scenes/ZedUruzedarEuropeanScene.h"
#include "gameData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/PointerInput.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

struct SceneCase {
    const char* scene;
    const char* controller;  // the game object's path
    platform::SceneManager::Builder build;
};

// gtest finds this by argument-dependent lookup and prints the scene's name in failures instead of
// the struct's bytes.
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.scene;
}

class RouletteScenes : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override {
        // gameData is static state that outlives a test, so each test starts from the defaults
        // before setting its own values.
        gameData::ResetToDefaults();
        gameData::gameCode = "G-19";
        gameData::playerCredit = 500;
        gameData::totalGameTime = 60;
        gameData::takeGameWinURL = "http://take.test/win";
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        // Ownership moves to the audio system in the next statement, so the raw pointer is taken
        // first; the back key test counts stops through it.
        silent = backend.get();
        platform::AudioSystem::Of(h.GetEngine()).UseBackend(std::move(backend));
        platform::NetworkSystem::Of(h.GetEngine())
            .UseHttp(std::make_unique<ScriptedHttp>([](const platform::HttpRequest&) {
                // Each request, whatever its address, completes with this same answer: number 7
                // and no winnings.
                return std::optional<platform::HttpResult>(platform::HttpResult{
                    .completed = true,
                    .status = 200,
                    .body = R"({"success":true,"total_coupon_amount":0,"win_number":7,"bonus":1,)"
                            R"("history_number":[7],"history_bonus":[1]})",
                    .error = {}});
            }));
        h.Register(GetParam().scene, GetParam().build);
        h.Register("Lobby", [](platform::Scene&) {});
        // TimeManager must exist before Enter() calls Instance(), and on a persistent object it
        // outlasts the change of scene.
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
    }

    // Enters with `seconds` to the draw.
    void Enter(int seconds) {
        // The clock is set before the scene loads, so the controller starts with its draw time
        // known: Enter(17) passes 1000 and 1017.
        TimeManager::Instance()->SyncClock(1000, 1000 + seconds, 0);
        ASSERT_TRUE(h.Load(GetParam().scene));
        h.Step();
        game = h.FindComponent<TakeGameController>(GetParam().controller);
        ASSERT_NE(game, nullptr);
    }

    platform::testing::TestHarness h;
    platform::SilentAudioBackend* silent = nullptr;
    TakeGameController* game = nullptr;
};

// Starting at 17, the first second run leaves 16, where the blink must still be off; it is on from
// 15 to 11 and off again from 10 to 8, so both edges are covered.
TEST_P(RouletteScenes, TheClockBlinksFromFifteenToElevenSeconds) {
    Enter(17);
    ASSERT_TRUE(game->clockBaseBlink);
    for (int second = 16; second >= 8; --second) {
        h.RunFor(1);
        EXPECT_EQ(game->clockBaseBlink->ActiveSelf(), second <= 15 && second > 10) << second;
    }
}

TEST_P(RouletteScenes, ExitLeavesForTheLobbyInTheMiddleOfTheSpin) {
    Enter(6);
    // The limit of 8 s leaves a margin beyond the 6 s to the draw; if the spin never starts, the
    // test ends here.
    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Phase() == TakePhase::Spinning; }, 8));
    h.RunFor(2);  // the wheel is zoomed and its backdrop fully shown
    ASSERT_EQ(game->Cycle().Phase(), TakePhase::Spinning);
    platform::Object* exit = h.Find("Canvas/Exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(platform::testing::ClickButton(h, exit));
    h.Step();
    EXPECT_EQ(h.ActiveScene(), "Lobby");
}

TEST_P(RouletteScenes, TheBackKeyLeavesForTheLobbyAndStopsTheSound) {
    Enter(40);
    // Sounds may already have been stopped while the scene was entered, so the test compares
    // against this count and expects exactly one more.
    const size_t stopsBefore = silent->StopCount();
    platform::PointerInput::Of(h.GetEngine()).PressBackKey();
    h.Step();
    h.Step();
    EXPECT_EQ(h.ActiveScene(), "Lobby");
    EXPECT_EQ(silent->StopCount(), stopsBefore + 1);
}

// The last argument names each run after its scene. gtest accepts only letters, digits and
// underscores there, which both scene names satisfy.
INSTANTIATE_TEST_SUITE_P(BothRoulettes, RouletteScenes,
                         ::testing::Values(SceneCase{"AmericanFunRlt", "AmericanFunRlt",
                                                     scenes::BuildAmericanFunRltScene},
                                           SceneCase{"ZedUruzedarEuropean", "zeduruzedarEu",
                                                     scenes::BuildZedUruzedarEuropeanScene}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
