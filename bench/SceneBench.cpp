// The client's own scenes frame by frame, as the running client plays them: the lobby and every built game
// in the middle of a round (the take games with chips on 40 positions and the wheel spinning).
//   BM_Logic/<scene>       the frame's logic, routines, tweens and layout without drawing (warm caches);
//   BM_LogicDrawn/<scene>  the same logic with a headless draw between frames, as in the client, where the
//                          draw evicts the logic's data from the caches (only the logic is timed);
//   BM_Draw/<scene>        the headless draw of a frame on SDL's software renderer (120 fps is 8.3 ms).
// Before the benchmarks the program counts heap allocations (a counting operator new) over steady drawn
// frames of every scene and exits with 1 when any scene allocates; `--scene NAME` does that for one scene
// only and reports the process's peak resident memory. A 60 Hz frame has 16 667 us; a scene's logic should
// stay under 1 % of it.
// Adding a scene: one line in kScenes below (its name, its builder and how it is brought mid-round).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>
#include "CountingAllocator.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include "AmericanFunRlt/AmericanFunRlt.h"
#include "LoginStorage.h"
#include "TakeGame/TakeGameController.h"
#include "TimeManager.h"
#include "client/Scenes/AmericanFunRltScene.h"
#include "client/Scenes/LobbyScene.h"
#include "client/Scenes/ZedUruzedarEuropeanScene.h"
#include "gameData.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/net/NetworkSystem.h"
#include "platform/render/Renderer.h"
#include "platform/storage/MemorySecretStore.h"
#include "platform/storage/Preferences.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/LayoutPass.h"

using bench::heapAllocations;

namespace {

using platform::testing::TestHarness;
constexpr double kFrame = 1.0 / 60;

// A scene brought to the state to measure, and kept there: `keep` runs before every frame outside the
// timing and may start the next round when this one is about to end.
struct SceneCase {
    const char* name;
    platform::SceneManager::Builder build;
    std::function<bool(TestHarness&)> setUp;
    std::function<void(TestHarness&, int frame)> keep = [](TestHarness&, int) {};
};

template <class T>
T* FindFirst(platform::Object& o) {
    if (auto* c = o.GetComponent<T>()) return c;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (T* c = FindFirst<T>(*o.Child(i))) return c;
    return nullptr;
}

TakeGameController* TakeGame(TestHarness& h) {
    for (platform::Object* root : h.Scenes().ActiveScene()->Roots())
        if (auto* game = FindFirst<TakeGameController>(*root)) return game;
    return nullptr;
}

bool Lobby(TestHarness& h) {
    gameData::playerName = "demo";
    gameData::lobbyModelShow = 1;
    gameData::lobbyGoldFlow = 1;
    h.Load("Lobby");
    h.Step(kFrame);
    auto& http = static_cast<platform::FakeHttpClient&>(platform::NetworkSystem::Of(h.GetEngine()).Http());
    if (http.RequestCount() == 0) return false;
    http.Respond(
        http.RequestCount() - 1, 200,
        R"({"success":true,"balance":10000,"player_id":"P1","parent":"A","s_parent":"S","ss_parent":"T"})");
    h.RunFor(6);  // the row pages and the bulletin runs; the fireworks are in full flow
    return true;
}

// A take game with chips on every fourth position (inside and outside bets, 40 on the double-zero table)
// and its result animation turning; `before` runs before each spin (a zoom, say).
std::function<bool(TestHarness&)> TakeSpin(const char* scene, const char* code,
                                           std::function<void(TakeGameController&)> before = {}) {
    return [=](TestHarness& h) {
        gameData::gameCode = code;
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
        TimeManager::Instance()->SyncClock(1000, 1040, 0);
        h.Load(scene);
        h.Step(kFrame);
        TakeGameController* game = TakeGame(h);
        if (!game || !game->wheelSpinner) return false;
        for (size_t i = 0; i < game->BetPosButtons.size() && i < 160; i += 4)
            if (game->BetPosButtons[i]) game->PlaceBet(0, *game->BetPosButtons[i]);
        h.RunFor(1);
        if (before) before(*game);
        game->wheelSpinner->SpinToNumber(17);
        h.RunFor(1);  // into the spin, a zoom settled
        return true;
    };
}

// Stays in the middle of a spin: after 6 s lets this one end and starts the next.
std::function<void(TestHarness&, int)> KeepSpinning(std::function<void(TakeGameController&)> before = {}) {
    return [=](TestHarness& h, int frame) {
        if (frame == 0 || frame % 360 != 0) return;
        h.RunFor(8);
        TakeGameController* game = TakeGame(h);
        if (before) before(*game);
        game->wheelSpinner->SpinToNumber(17);
        h.RunFor(1);
    };
}

void ZoomAmerican(TakeGameController& game) {
    static_cast<AmericanFunRlt&>(game).BetLayoutControllerClass->ZoomInWheel();
}

const SceneCase kScenes[] = {
    {"Lobby", scenes::BuildLobbyScene, Lobby},
    {"AmericanFunRlt", scenes::BuildAmericanFunRltScene, TakeSpin("AmericanFunRlt", "G-19", ZoomAmerican),
     KeepSpinning(ZoomAmerican)},
    {"ZedUruzedarEuropean", scenes::BuildZedUruzedarEuropeanScene, TakeSpin("ZedUruzedarEuropean", "G-20"),
     KeepSpinning()},
};

// One scene on the headless harness with a fake network, a private login store and, when asked, a
// headless renderer that draws only when told to (so logic and drawing are timed apart).
class SceneRun {
public:
    SceneRun(const SceneCase& scene, bool draw) : scene_(scene) {
        gameData::ResetToDefaults();
        gameData::playerCredit = 100000;
        gameData::totalGameTime = 60;
        prefsFile_ = std::filesystem::temp_directory_path() / ("scenebench-" + std::to_string(::getpid()));
        prefs_.emplace(platform::Preferences::AtFile(prefsFile_ / "preferences.json"));
        LoginStorage::Use(&*prefs_, &secrets_);
        platform::NetworkSystem::Of(h_.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
        for (const SceneCase& s : kScenes) h_.Register(s.name, s.build);
        for (const char* other : {"Login", "Loading", "Intro"}) h_.Register(other, [](platform::Scene&) {});
        if (draw) {
            renderer_ = platform::Renderer::Create(h_.GetEngine(), {.headless = true});
            if (renderer_) h_.GetEngine().RemoveSystem(renderer_.get());
        }
        ready_ = (!draw || renderer_) && scene.setUp(h_);
    }
    ~SceneRun() {
        LoginStorage::Use(nullptr, nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(prefsFile_, ignored);
    }

    bool Ready() const { return ready_; }
    void Keep() { scene_.keep(h_, frame_++); }
    // The frame's logic and the layout the renderer runs before it draws.
    void Logic() {
        h_.Step(kFrame);
        platform::LayoutPass::Of(h_.GetEngine()).Run();
    }
    void Draw() { renderer_->DrawFrame(); }

private:
    const SceneCase& scene_;
    platform::LogCapture quiet_;
    std::filesystem::path prefsFile_;
    std::optional<platform::Preferences> prefs_;
    platform::MemorySecretStore secrets_;
    TestHarness h_;
    std::unique_ptr<platform::Renderer> renderer_;
    bool ready_ = false;
    int frame_ = 0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

enum class Measure { Logic, LogicDrawn, Draw };

void RunScene(benchmark::State& state, const SceneCase& scene, Measure measure) {
    SceneRun run(scene, measure != Measure::Logic);
    if (!run.Ready()) {
        state.SkipWithError("the scene did not reach its round");
        return;
    }
    double logic = 0;
    for (auto _ : state) {
        run.Keep();
        auto start = std::chrono::steady_clock::now();
        run.Logic();
        double logicSeconds = Seconds(start);
        logic += logicSeconds;
        if (measure == Measure::Logic) {
            state.SetIterationTime(logicSeconds);
            continue;
        }
        start = std::chrono::steady_clock::now();
        run.Draw();
        state.SetIterationTime(measure == Measure::Draw ? Seconds(start) : logicSeconds);
    }
    if (measure == Measure::Draw)
        state.counters["logic_us"] =
            benchmark::Counter(logic * 1e6 / static_cast<double>(state.iterations()));
}

void RegisterSceneBenchmarks() {
    const struct {
        const char* prefix;
        Measure measure;
        benchmark::TimeUnit unit;
    } kinds[] = {{"BM_Logic/", Measure::Logic, benchmark::kMicrosecond},
                 {"BM_LogicDrawn/", Measure::LogicDrawn, benchmark::kMicrosecond},
                 {"BM_Draw/", Measure::Draw, benchmark::kMillisecond}};
    for (const auto& kind : kinds)
        for (const SceneCase& scene : kScenes) {
            auto* b = benchmark::RegisterBenchmark(
                (std::string(kind.prefix) + scene.name).c_str(),
                [&scene, m = kind.measure](benchmark::State& s) { RunScene(s, scene, m); });
            b->UseManualTime()->Unit(kind.unit);
            // Only the logic is timed there, so the library would draw thousands of frames to fill its time.
            if (kind.measure == Measure::LogicDrawn) b->Iterations(600);
        }
}

// Heap allocations per steady frame, logic and draw together; false when a scene allocates.
bool CheckSteadyAllocations(const char* only) {
    constexpr int kWarmFrames = 120, kCountedFrames = 300;
    bool clean = true;
    std::printf("Heap allocations per steady drawn frame (over %d frames):\n", kCountedFrames);
    for (const SceneCase& scene : kScenes) {
        if (only && std::strcmp(only, scene.name) != 0) continue;
        SceneRun run(scene, true);
        if (!run.Ready()) {
            std::printf("  %-22s did not reach its round\n", scene.name);
            clean = false;
            continue;
        }
        for (int i = 0; i < kWarmFrames; ++i) run.Logic(), run.Draw();
        long before = heapAllocations.load();
        for (int i = 0; i < kCountedFrames; ++i) run.Logic(), run.Draw();
        double perFrame = static_cast<double>(heapAllocations.load() - before) / kCountedFrames;
        std::printf("  %-22s %.2f\n", scene.name, perFrame);
        clean = clean && perFrame == 0;
    }
    return clean;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--scene") == 0) {
        bool clean = CheckSteadyAllocations(argv[2]);
        std::printf("Peak resident memory: %.1f MB\n", PeakResidentMegabytes());
        return clean ? 0 : 1;
    }
    bool clean = CheckSteadyAllocations(nullptr);
    RegisterSceneBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!clean) std::printf("FAILED: a steady frame allocates (see the counts above)\n");
    return clean ? 0 : 1;
}
