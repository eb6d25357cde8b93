// One frame of the Blue roulette's scene in the middle of the wheel's spin, with chips on 60 positions:
// the frame's logic, routines, tweens and layout, without drawing. A 60 Hz frame has 16 667 us; the goal
// is at most 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include <string>

#include "Shell/gameData.h"
#include "SocketGame/BlueRoulette/BlueRouletteWheel.h"
#include "SocketGame/BlueRoulette/managerBlueRoulette.h"
#include "client/Scenes/BlueRouletteScene.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeWebSocketFactory.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/LayoutPass.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_BlueRouletteFrameMidSpin(benchmark::State& state) {
    platform::LogCapture quiet;
    gameData::ResetToDefaults();
    gameData::gameName = "BlueRoulette";
    gameData::playerCredit = 100000;
    platform::FakeWebSocketFactory fakes;
    platform::testing::TestHarness h;
    platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
    platform::NetworkSystem::Of(h.GetEngine()).UseWebSockets(fakes.Factory());
    h.Register("BlueRoulette", [](platform::Scene& s) {
        scenes::BuildBlueRouletteScene(s, scenes::RouletteColourway::Blue);
    });
    h.Load("BlueRoulette");
    h.Step(kFrame);
    auto* game = h.FindComponent<managerBlueRoulette>("BlueRoulette");
    platform::FakeWebSocket* fake = fakes.Count() == 1 ? &fakes[0] : nullptr;
    if (!game || !game->wheelSpinner || !fake) {
        state.SkipWithError("the scene has no game, wheel or socket");
        return;
    }
    fake->ServerOpens();
    h.Step(kFrame);
    // A join far from the closing second keeps the stakes on the table; the wheel spins as at the draw.
    auto joinAndSpin = [&](int now) {
        fake->ServerSends(R"({"messsage":"initial_start","currentServerTimeStamp":)" + std::to_string(now) +
                          R"(,"nextDrawTimeStamp":)" + std::to_string(now + 35) + R"(,"win_no":26})");
        h.RunFor(0.5);
        if (game->Cycle().Book().TotalBet() == 0) {
            gameData::coinValue = 10;
            for (size_t i = 0; i < 156 && game->Cycle().Book().TotalBet() < 600; i += 2)
                game->PlaceBet(0, *game->BetPosButtons[i]);
        }
        game->wheelSpinner->SpinToNumber(17);
        h.RunFor(0.5);
    };
    int now = 1000;
    joinAndSpin(now);
    state.counters["chips"] = static_cast<double>(game->Cycle().Book().TotalBet());
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 300) {  // stay in the middle of a spin
            state.PauseTiming();
            h.RunFor(3);  // the spin ends
            joinAndSpin(now += 10);
            frames = 0;
            state.ResumeTiming();
        }
        h.Step(kFrame);
        platform::LayoutPass::Of(h.GetEngine()).Run();
    }
}
BENCHMARK(BM_BlueRouletteFrameMidSpin)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
