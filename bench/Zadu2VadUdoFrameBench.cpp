// One frame of Zadu-2-Vad Udo's scene in the middle of a spin, with chips on all ten numbers: the frame's
// logic, routines, tweens and layout, without drawing. A 60 Hz frame has 16 667 us; the goal is at most
// 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include "SpinGame/Zadu2VadUdo/D2UZir.h"
#include "client/Scenes/Zadu2VadUdoScene.h"
#include "gameData.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/LayoutPass.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_Zadu2VadUdoFrameMidSpin(benchmark::State& state) {
    platform::LogCapture quiet;
    gameData::ResetToDefaults();
    gameData::gameCode = "G-13";
    gameData::playerCredit = 100000;
    platform::testing::TestHarness h;
    platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
    h.Register("Zadu2VadUdo", scenes::BuildZadu2VadUdoScene);
    h.Load("Zadu2VadUdo");
    h.Step(kFrame);
    auto* game = h.FindComponent<D2UZir>("Zadu2VadUdo");
    if (!game || !game->wheelSpinner) {
        state.SkipWithError("the scene has no game or wheel");
        return;
    }
    // The wheel is given its number at once, so each spin settles, reveals and resets as in play; the
    // measured frames lie in the constant-speed phase and the settle.
    auto placeAndSpin = [&] {
        h.RunFor(6);  // the last spin's settle and result
        gameData::coinValue = 10;
        for (auto& position : game->BetPosButtons) game->PlaceBet(0, *position);
        game->rotateWheel();
        game->wheelSpinner->ReceiveServerResult(7);
        h.RunFor(0.5);
    };
    placeAndSpin();
    state.counters["chips"] = static_cast<double>(game->BetRules().TotalBet());
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 360) {  // stay in the middle of a spin
            state.PauseTiming();
            h.RunFor(3);
            placeAndSpin();
            frames = 0;
            state.ResumeTiming();
        }
        h.Step(kFrame);
        platform::LayoutPass::Of(h.GetEngine()).Run();
    }
}
BENCHMARK(BM_Zadu2VadUdoFrameMidSpin)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
