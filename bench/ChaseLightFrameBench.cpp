// One frame of each chase-light game's scene in the middle of the chase, with a chip on every position
// and the bonus picture cycling: the frame's logic, routines, tweens and layout, without drawing. A
// 60 Hz frame has 16 667 us; the goal is at most 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include "TakeGame/ChaseLight/ChaseLightGame.h"
#include "TakeSceneBench.h"
#include "client/Scenes/ChaseLightScene.h"
#include "platform/ui/LayoutPass.h"

namespace {

using bench::kFrame;

void ChaseFrame(benchmark::State& state, const char* scene, const char* code,
                void (*build)(platform::Scene&)) {
    bench::TakeSceneBench setup;
    platform::testing::TestHarness& h = setup.h;
    auto* game = setup.Enter<ChaseLightGame>(scene, code, build);
    if (!game || !game->winAnimationController) {
        state.SkipWithError("the scene has no chase-light game");
        return;
    }
    for (auto& position : game->BetPosButtons) game->PlaceBet(0, *position);
    h.RunFor(1);
    ChaseWinAnimation& chase = *game->winAnimationController;
    auto draw = [&] {
        chase.PlayWinAnimation(3);
        h.RunFor(1.5);  // past the lead-in, into the chase
    };
    draw();
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 180) {  // stay inside the chase: let this draw end and start the next
            state.PauseTiming();
            while (chase.playing()) h.Step(kFrame);
            draw();
            frames = 0;
            state.ResumeTiming();
        }
        h.Step(kFrame);
        platform::LayoutPass::Of(h.GetEngine()).Run();  // what the renderer runs before it draws
    }
    state.counters["positions"] = static_cast<double>(game->BetPosButtons.size());
}

void BM_DizirAviroFrameMidChase(benchmark::State& state) {
    ChaseFrame(state, "DizirAviro", "G-10", scenes::BuildDizirAviroScene);
}
void BM_ZereduzaFrameMidChase(benchmark::State& state) {
    ChaseFrame(state, "Zereduza", "G-9", scenes::BuildZereduzaScene);
}
BENCHMARK(BM_DizirAviroFrameMidChase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZereduzaFrameMidChase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
