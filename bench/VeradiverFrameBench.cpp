// One frame of each ten-number wheel game's scene in the middle of a spin, with a chip on every position
// and the bonus picture running: the frame's logic, routines, tweens and layout, without drawing. A 60 Hz
// frame has 16 667 us; the goal is at most 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include "TakeGame/TakeGameController.h"
#include "TakeGame/veradiver/TenNumberWheelSpinner.h"
#include "TakeSceneBench.h"
#include "client/Scenes/GreenVeradiverScene.h"
#include "client/Scenes/YellowVeradiverScene.h"
#include "platform/ui/LayoutPass.h"

namespace {

using bench::kFrame;

void SpinFrame(benchmark::State& state, const char* scene, const char* code,
               void (*build)(platform::Scene&)) {
    bench::TakeSceneBench setup;
    platform::testing::TestHarness& h = setup.h;
    auto* game = setup.Enter<TakeGameController>(scene, code, build);
    auto* wheel = game ? dynamic_cast<TenNumberWheelSpinner*>(game->wheelSpinner.Get()) : nullptr;
    if (!wheel) {
        state.SkipWithError("the scene has no ten-number wheel");
        return;
    }
    for (auto& position : game->BetPosButtons) game->PlaceBet(0, *position);
    h.RunFor(1);
    int number = 0;
    auto spin = [&] {
        number = (number + 7) % 10;
        wheel->SpinToNumber(number);
        h.RunFor(1);  // into the spin
    };
    spin();
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 300) {  // stay inside the spin: let this one stop and start the next
            state.PauseTiming();
            while (wheel->isSpinning) h.Step(kFrame);
            spin();
            frames = 0;
            state.ResumeTiming();
        }
        h.Step(kFrame);
        platform::LayoutPass::Of(h.GetEngine()).Run();  // what the renderer runs before it draws
    }
}

void BM_YellowVeradiverFrameMidSpin(benchmark::State& state) {
    SpinFrame(state, "YellowVeradiver", "G-18", scenes::BuildYellowVeradiverScene);
}
void BM_GreenVeradiverFrameMidSpin(benchmark::State& state) {
    SpinFrame(state, "GreenVeradiver", "G-21", scenes::BuildGreenVeradiverScene);
}
BENCHMARK(BM_YellowVeradiverFrameMidSpin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GreenVeradiverFrameMidSpin)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
