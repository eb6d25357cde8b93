// One frame of Roulette Spin's scene in the middle of a spin, with chips on 60 positions: the frame's
// logic, routines, tweens and layout, without drawing. A 60 Hz frame has 16 667 us; the goal is at most
// 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include "SpinGame/BrownRoulette/BrownRoulette.h"
#include "SpinGame/BrownRoulette/SpinRoulette.h"
#include "client/Scenes/BrownRouletteScene.h"
#include "gameData.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/LayoutPass.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_BrownRouletteFrameMidSpin(benchmark::State& state) {
    platform::LogCapture quiet;
    gameData::ResetToDefaults();
    gameData::gameCode = "G-25";
    gameData::playerCredit = 100000;
    platform::testing::TestHarness h;
    platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
    h.Register("BrownRoulette", scenes::BuildBrownRouletteScene);
    h.Load("BrownRoulette");
    h.Step(kFrame);
    auto* game = h.FindComponent<BrownRoulette>("BrownRoulette");
    if (!game || !game->wheelSpinner) {
        state.SkipWithError("the scene has no game or wheel");
        return;
    }
    // Chips spread over the table, so inside and outside bets are both among the 60; the wheel is given
    // its number, so each spin settles, reveals and reopens the table as in play.
    auto placeAndSpin = [&] {
        h.RunFor(7);  // the last spin's settle, reveal and reset
        gameData::coinValue = 10;
        for (size_t i = 0; i < 156 && game->BetRules().TotalBet() < 600; i += 2)
            game->PlaceBet(0, *game->BetPosButtons[i]);
        game->rotateWheel();
        game->wheelSpinner->ReceiveServerResult(17);
        h.RunFor(0.5);
    };
    placeAndSpin();
    state.counters["chips"] = static_cast<double>(game->BetRules().TotalBet());
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 180) {  // stay in the middle of a spin
            state.PauseTiming();
            placeAndSpin();
            frames = 0;
            state.ResumeTiming();
        }
        h.Step(kFrame);
        platform::LayoutPass::Of(h.GetEngine()).Run();
    }
}
BENCHMARK(BM_BrownRouletteFrameMidSpin)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
