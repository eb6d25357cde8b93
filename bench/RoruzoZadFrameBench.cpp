// Roruzo Zad's scene: one frame in the middle of the three wheels' spin with stakes on 200 positions
// (the frame's logic, routines, tweens and layout, without drawing; a 60 Hz frame has 16 667 us, the goal
// is at most 1 % of it), and building the scene with its 1,110 positions and 231 group buttons.
#include <benchmark/benchmark.h>

#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/RoruzoZad/TplFun.h"
#include "client/Scenes/RoruzoZadScene.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/LayoutPass.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct Session {
    platform::LogCapture quiet;
    platform::testing::TestHarness h;

    Session() {
        gameData::ResetToDefaults();
        gameData::gameCode = "G-22";
        gameData::playerCredit = 100000;
        gameData::totalGameTime = 90;
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
        TimeManager::Instance()->SyncClock(1000, 1060, 0);
        h.Register("RoruzoZad", scenes::BuildRoruzoZadScene);
    }
};

void BM_RoruzoZadFrameMidSpin(benchmark::State& state) {
    Session s;
    s.h.Load("RoruzoZad");
    s.h.Step(kFrame);
    auto* game = s.h.FindComponent<TplFun>("RoruzoZad");
    if (!game) {
        state.SkipWithError("no Roruzo Zad game");
        return;
    }
    game->ZoomOffClicked();
    // 200 positions over the three boards: the Single board, 90 of the Double, 100 of the Triple.
    for (size_t p = 0; p < game->BetPosButtons.size(); ++p)
        if (p < 100 || (p >= 110 && p < 210)) game->PlaceBet(0, *game->BetPosButtons[p]);
    s.h.RunFor(1);
    auto spin = [&] {
        for (auto* wheel : {game->wheel1.Get(), game->wheel2.Get(), game->wheel3.Get()}) wheel->SpinTo(7);
        s.h.RunFor(1);  // into the spin
    };
    spin();
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 300) {  // stay inside the 8.1 s spin
            state.PauseTiming();
            s.h.RunFor(7.5);
            spin();
            frames = 0;
            state.ResumeTiming();
        }
        s.h.Step(kFrame);
        platform::LayoutPass::Of(s.h.GetEngine()).Run();
    }
    state.counters["staked"] = game->Cycle().Book().TotalBet() / 5.0;
}

void BM_RoruzoZadBuildScene(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        s.h.Load("RoruzoZad");
        s.h.Step(kFrame);  // the controller starts: boards named and wired
    }
}

BENCHMARK(BM_RoruzoZadFrameMidSpin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoruzoZadBuildScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
