// One Engine::Step on a busy scene: 2,000 objects, 200 running tweens, 100 routines in a long wait and 100
// delayed calls far in the future. The program replaces the global operator new to count heap allocations,
// so each run also reports the allocations per frame in steady state, for the whole scene and for each
// kind of load alone.
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using bench::heapAllocations;

namespace {

using namespace platform;

class Panel : public Component {
public:
    Vec2 AnchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vec2 v) { anchored_ = v; }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 v) { scale_ = v; }

private:
    Vec2 anchored_;
    Vec2 scale_{1, 1};
};

class Waiter : public Component {
protected:
    void Start() override { StartRoutine(WaitLong()); }

private:
    Routine WaitLong() { co_await Wait(1e9); }
};

class Scheduler : public Component {
protected:
    void Start() override {
        Invoke("Later", 1e9, [] {});
    }
};

struct Load {
    int tweens;
    int routines;
    int calls;
};

constexpr int kObjects = 2000;
constexpr int kRoots = 20;

// kRoots roots with their children, kObjects in all; the first children carry the load.
void BuildScene(Scene& scene, const Load& load) {
    int i = 0;
    for (int r = 0; r < kRoots; ++r) {
        Object* root = scene.CreateObject("root" + std::to_string(r));
        for (int c = 1; c < kObjects / kRoots; ++c, ++i) {
            Object* o = root->CreateChild("item" + std::to_string(c));
            if (i < load.tweens) {
                auto* panel = o->AddComponent<Panel>();
                double seconds = 0.5 + (i % 10) * 0.1;
                if (i % 2 == 0)
                    Tweens::MoveAnchored(*panel, {100, 50}, seconds).SetLoops(-1, LoopType::Yoyo);
                else
                    Tweens::Scale(*panel, 1.5f, seconds)
                        .SetEase(Ease::OutBack)
                        .SetLoops(-1, LoopType::Restart);
            } else if (i < load.tweens + load.routines) {
                o->AddComponent<Waiter>();
            } else if (i < load.tweens + load.routines + load.calls) {
                o->AddComponent<Scheduler>();
            }
        }
    }
}

constexpr double kFrame = 1.0 / 60;

// An engine with the scene loaded and a few frames run, so every component has started.
class Bench {
public:
    explicit Bench(const Load& load) : engine_(FrameClock::Mode::Stepped) {
        engine_.Scenes().Register("Bench", [load](Scene& s) { BuildScene(s, load); });
        engine_.Scenes().LoadSceneNow("Bench");
        for (int i = 0; i < 120; ++i) engine_.Step(kFrame);
    }
    Engine& GetEngine() { return engine_; }

    double AllocationsPerFrame(int frames) {
        long before = heapAllocations.load();
        for (int i = 0; i < frames; ++i) engine_.Step(kFrame);
        return static_cast<double>(heapAllocations.load() - before) / frames;
    }

private:
    Engine engine_;
};

void StepFrame(benchmark::State& state) {
    Bench bench({200, 100, 100});
    for (auto _ : state) bench.GetEngine().Step(kFrame);
    state.counters["allocs/frame"] = bench.AllocationsPerFrame(1000);
    state.counters["tweens"] =
        static_cast<double>(bench.GetEngine().System<TweenManager>(Phase::Tweens).ActiveCount());
    state.counters["calls"] = static_cast<double>(bench.GetEngine().PendingCallCount());
}
BENCHMARK(StepFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ReportSteadyStateAllocations() {
    const struct {
        const char* name;
        Load load;
    } cases[] = {{"whole scene", {200, 100, 100}},
                 {"waiting routines only", {0, 100, 0}},
                 {"pending delayed calls only", {0, 0, 100}},
                 {"running tweens only", {200, 0, 0}},
                 {"objects only", {0, 0, 0}}};
    long before = heapAllocations.load();
    { Bench counted({200, 100, 100}); }
    // A count of zero below only means something if building the scene is seen to allocate.
    std::printf("Heap allocations building the whole scene: %ld\n", heapAllocations.load() - before);
    std::printf("Heap allocations per frame in steady state (over 1000 frames):\n");
    for (const auto& c : cases) {
        Bench bench(c.load);
        std::printf("  %-28s %.3f\n", c.name, bench.AllocationsPerFrame(1000));
    }
}

}  // namespace

int main(int argc, char** argv) {
    ReportSteadyStateAllocations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
