// One frame of the double-zero roulette's scene in the middle of a spin, with chips on 40 positions and
// the wheel zoomed: the frame's logic, routines, tweens and layout, without drawing. A 60 Hz frame has
// 16 667 us; the goal is at most 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"
#include "TakeGame/AmericanFunRlt/RouletteControllerAmerican.h"
#include "client/Scenes/AmericanFunRltScene.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/LayoutPass.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_AmericanFunRltFrameMidSpin(benchmark::State& state) {
    platform::LogCapture quiet;
    gameData::ResetToDefaults();
    gameData::gameCode = "G-19";
    gameData::playerCredit = 100000;
    gameData::totalGameTime = 60;
    platform::testing::TestHarness h;
    platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
    h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
    TimeManager::Instance()->SyncClock(1000, 1040, 0);
    h.Register("AmericanFunRlt", scenes::BuildAmericanFunRltScene);
    h.Load("AmericanFunRlt");
    h.Step(kFrame);
    auto* game = h.FindComponent<AmericanFunRlt>("AmericanFunRlt");
    auto* wheel = h.FindComponent<RouletteControllerAmerican>("Canvas/WheelController");
    if (!game || !wheel) {
        state.SkipWithError("the scene has no game or wheel");
        return;
    }
    // Every fourth position, so inside and outside bets are both among the 40.
    for (size_t i = 0; i < 160; i += 4) game->PlaceBet(0, *game->BetPosButtons[i]);
    h.RunFor(1);
    auto spin = [&] {
        game->BetLayoutControllerClass->ZoomInWheel();
        wheel->SpinToNumber(17);
        h.RunFor(1);  // into the spin, the zoom settled
    };
    spin();
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 360) {  // stay in the middle of a spin: let this one end and start the next
            state.PauseTiming();
            h.RunFor(8);
            spin();
            frames = 0;
            state.ResumeTiming();
        }
        h.Step(kFrame);
        platform::LayoutPass::Of(h.GetEngine()).Run();  // what the renderer runs before it draws
    }
    state.counters["chips"] = static_cast<double>(game->Cycle().Book().TotalBet());
}
BENCHMARK(BM_AmericanFunRltFrameMidSpin)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
