// Cost of planning plinko drops: the 14 slots of the demo board with the default peg field, and one
// long way down a large fine-grid board whose walls of pegs force the ball back and forth.
#include <benchmark/benchmark.h>

#include "Plinko/PlinkoBoard.h"
#include "Plinko/PlinkoPegLayout.h"

using namespace plinko;

namespace {

PlinkoBoardDef DemoBoard() {
    PlinkoBoardDef def;
    def.pegs = PlinkoPeg::Field(PlinkoPegLayout{}.Layout(), 2.1213203f);
    return def;
}

// 1200 x 1600 at cell 2 (600 x 800 nodes): seven walls of touching pegs, open at alternate ends, with
// a staggered field of pegs between them, so the way down zigzags across the whole board.
PlinkoBoardDef LargeBoard() {
    PlinkoBoardDef def;
    def.boardArea = {0.f, 0.f, 1200.f, 1600.f};
    def.ballRadius = 4.f;
    def.gridCellSize = 2.f;
    def.spawnPoint = {20.f, 1580.f};
    def.slots.assign(PlinkoBoardDef::kSlotCount, PlinkoPoint{600.f, 20.f});
    for (int wall = 1; wall <= 7; ++wall) {
        float y = 1600.f - 200.f * wall;
        bool openRight = wall % 2 == 1;
        for (float x = openRight ? 0.f : 120.f; x <= (openRight ? 1080.f : 1200.f); x += 8.f) {
            def.pegs.push_back({{x, y}, 3.f});
        }
        for (int row = 1; row <= 3; ++row) {
            float rowY = y + 50.f * row;
            for (float x = (row % 2 ? 60.f : 80.f); x < 1180.f; x += 40.f)
                def.pegs.push_back({{x, rowY}, 3.f});
        }
    }
    return def;
}

void BM_DemoBoardFourteenSlots(benchmark::State& state) {
    PlinkoBoard board(DemoBoard());
    for (auto _ : state) {
        for (int slot = 0; slot < PlinkoBoardDef::kSlotCount; ++slot) {
            PlinkoDropResult drop = board.FindPath(board.Def().spawnPoint, slot);
            if (!drop.ok) state.SkipWithError("a slot was not reached");
            benchmark::DoNotOptimize(drop.points.data());
        }
    }
}
BENCHMARK(BM_DemoBoardFourteenSlots)->Unit(benchmark::kMicrosecond);

void BM_LargeBoardOneDetouringPath(benchmark::State& state) {
    PlinkoBoard board(LargeBoard());
    size_t moves = 0;
    for (auto _ : state) {
        PlinkoDropResult drop = board.FindPath(board.Def().spawnPoint, 0);
        if (!drop.ok) state.SkipWithError("the slot was not reached");
        moves = drop.durations.size();
        benchmark::DoNotOptimize(drop.points.data());
    }
    state.counters["pegs"] = static_cast<double>(board.Def().pegs.size());
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_LargeBoardOneDetouringPath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
