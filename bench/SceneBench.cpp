// The client's own scenes frame by frame, as the running client plays them: the lobby and every built game
// in the middle of a round (the take roulettes with chips on 40 positions and the wheel spinning, Roruzo
// Zad with stakes on 200 positions and its three wheels spinning, the ten-number wheels mid-spin, the spin
// games mid-spin, the chase-light games mid-chase; on a fake socket Andar Bahar mid-deal and the Blue and
// Green roulette mid-spin; plinko mid-drop).
//   BM_Logic/<scene>       the frame's logic, routines, tweens and layout without drawing (warm caches);
//   BM_LogicDrawn/<scene>  the same logic with a headless draw between frames, as in the client, where the
//                          draw evicts the logic's data from the caches (only the logic is timed);
//   BM_Draw/<scene>        the headless draw of a frame on SDL's software renderer (120 fps is 8.3 ms).
// Before the benchmarks the program counts heap allocations (a counting operator new) over steady drawn
// frames of every scene (what brings the next round is not counted) and exits with 1 when any scene
// allocates; `--scene NAME` does that for one scene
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

#include "Plinko/PlinkoUIBallAnimator.h"
#include "Shell/LoginStorage.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/AndarBahar.h"
#include "SocketGame/BlueRoulette/BlueRouletteWheel.h"
#include "SocketGame/BlueRoulette/managerBlueRoulette.h"
#include "SpinGame/BrownRoulette/BrownRoulette.h"
#include "SpinGame/BrownRoulette/SpinRoulette.h"
#include "SpinGame/Zadu2VadUdo/D2UZir.h"
#include "SpinGame/Zadu2VadUdo/D2UZirWheelSpinner.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"
#include "TakeGame/ChaseLight/ChaseLightGame.h"
#include "TakeGame/RoruzoZad/TplFun.h"
#include "TakeGame/TakeGameController.h"
#include "TakeGame/veradiver/TenNumberWheelSpinner.h"
#include "client/Scenes/AmericanFunRltScene.h"
#include "client/Scenes/AndarBaharScene.h"
#include "client/Scenes/BlueRouletteScene.h"
#include "client/Scenes/BrownRouletteScene.h"
#include "client/Scenes/ChaseLightScene.h"
#include "client/Scenes/GreenVeradiverScene.h"
#include "client/Scenes/LobbyScene.h"
#include "client/Scenes/PlinkoScene.h"
#include "client/Scenes/RoruzoZadScene.h"
#include "client/Scenes/YellowVeradiverScene.h"
#include "client/Scenes/Zadu2VadUdoScene.h"
#include "client/Scenes/ZedUruzedarEuropeanScene.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/net/NetworkSystem.h"
#include "platform/render/Renderer.h"
#include "platform/storage/MemorySecretStore.h"
#include "platform/storage/Preferences.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeWebSocketFactory.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"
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

template <class T>
T* FindInScene(TestHarness& h) {
    for (platform::Object* root : h.Scenes().ActiveScene()->Roots())
        if (auto* found = FindFirst<T>(*root)) return found;
    return nullptr;
}

TakeGameController* TakeGame(TestHarness& h) {
    return FindInScene<TakeGameController>(h);
}

// The round clock the timed games read, made once per run.
void StartClock(TestHarness& h) {
    if (TimeManager::Instance()) return;
    h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
    TimeManager::Instance()->SyncClock(1000, 1040, 0);
}

// Loads a timed game's scene with the round clock running, one frame in.
void EnterTimed(TestHarness& h, const char* scene, const char* code) {
    gameData::gameCode = code;
    StartClock(h);
    h.Load(scene);
    h.Step(kFrame);
}

// Sets the scene up again every `frames` frames: for rounds that are simplest to start afresh.
std::function<void(TestHarness&, int)> Again(std::function<bool(TestHarness&)> setUp, int frames) {
    return [=](TestHarness& h, int frame) {
        if (frame > 0 && frame % frames == 0) setUp(h);
    };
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
        EnterTimed(h, scene, code);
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

// A spin game's spin: chips on every `step`th position up to `stake` in all, the wheel turning with its
// number given, so it settles, reveals and reopens the table as in play. Run again every `frames`.
template <class Game>
struct SpinRound {
    const char* scene;
    const char* code;
    size_t step;
    int stake;
    int number;

    bool operator()(TestHarness& h) const {
        if (h.ActiveScene() != scene) {
            gameData::gameCode = code;
            h.Load(scene);
            h.Step(kFrame);
        }
        Game* game = FindInScene<Game>(h);
        if (!game || !game->wheelSpinner) return false;
        h.RunFor(7);  // the last spin's settle, reveal and reset
        gameData::coinValue = 10;
        for (size_t i = 0; i < game->BetPosButtons.size() && game->BetRules().TotalBet() < stake; i += step)
            game->PlaceBet(0, *game->BetPosButtons[i]);
        game->rotateWheel();
        game->wheelSpinner->ReceiveServerResult(number);
        h.RunFor(0.5);
        return true;
    }
};

// A chase-light game with a chip on every position, inside the chase.
std::function<bool(TestHarness&)> Chase(const char* scene, const char* code) {
    return [=](TestHarness& h) {
        EnterTimed(h, scene, code);
        auto* game = FindInScene<ChaseLightGame>(h);
        if (!game || !game->winAnimationController) return false;
        for (auto& position : game->BetPosButtons) game->PlaceBet(0, *position);
        h.RunFor(1);
        game->winAnimationController->PlayWinAnimation(3);
        h.RunFor(1.5);  // past the lead-in
        return true;
    };
}

// Lets the chase end and starts the next every 3 s.
void KeepChasing(TestHarness& h, int frame) {
    if (frame == 0 || frame % 180 != 0) return;
    ChaseWinAnimation& chase = *FindInScene<ChaseLightGame>(h)->winAnimationController;
    while (chase.playing()) h.Step(kFrame);
    chase.PlayWinAnimation(3);
    h.RunFor(1.5);
}

// The fake sockets of the socket games; they outlive every harness that holds one.
platform::FakeWebSocketFactory& Sockets() {
    static platform::FakeWebSocketFactory fakes;
    return fakes;
}

// The socket the scene loaded last opened.
platform::FakeWebSocket& LastSocket() {
    return Sockets()[Sockets().Count() - 1];
}

// A long deal: 48 cards that miss the house card (the 3 of Hearts) before the one that matches.
std::string LongDealFrame() {
    std::string cards;
    for (int id = 1; id <= 52; ++id)
        if (id % 13 != 3) cards += std::to_string(id) + ",";
    return R"({"messsage":"win_generated","numb":3,"win_amount":19.5,"total_bet":30,"bonus":1,)"
           R"("distributing_cards":[)" +
           cards + R"(16],"history":[3,5,7,9,11],"sideHistory":[0,1,0,1,0]})";
}

// Andar Bahar on a fake socket: joined, three stakes placed, the cards being dealt.
bool AndarBaharDeal(TestHarness& h) {
    platform::FakeWebSocketFactory& fakes = Sockets();
    platform::NetworkSystem::Of(h.GetEngine()).UseWebSockets(fakes.Factory());
    const size_t made = fakes.Count();
    EnterTimed(h, "AndarBahar", "G-14");
    auto* game = FindInScene<AndarBahar>(h);
    if (!game || fakes.Count() != made + 1) return false;
    platform::FakeWebSocket* socket = &fakes[made];
    socket->ServerOpens();
    h.Step(kFrame);
    socket->ServerSends(
        R"({"messsage":"initial_start","currentServerTimeStamp":1000,"nextDrawTimeStamp":1012})");
    h.Step(kFrame);
    for (size_t p : {22u, 23u, 12u}) game->PlaceAt(p);
    h.RunFor(9);
    socket->ServerSends(LongDealFrame());
    h.RunFor(8);  // the draw, the house card, and some cards dealt
    return true;
}

// The Blue or Green roulette joined at `now` far from the closing second, with chips on 60 positions
// and the wheel spinning to the drawn number.
void JoinAndSpin(TestHarness& h, int now) {
    auto* game = FindInScene<managerBlueRoulette>(h);
    LastSocket().ServerSends(R"({"messsage":"initial_start","currentServerTimeStamp":)" +
                             std::to_string(now) + R"(,"nextDrawTimeStamp":)" + std::to_string(now + 35) +
                             R"(,"win_no":26})");
    h.RunFor(0.5);
    if (game->Cycle().Book().TotalBet() == 0) {
        gameData::coinValue = 10;
        for (size_t i = 0; i < game->BetPosButtons.size() && game->Cycle().Book().TotalBet() < 600; i += 2)
            game->PlaceBet(0, *game->BetPosButtons[i]);
    }
    game->wheelSpinner->SpinToNumber(17);
    h.RunFor(0.5);
}

std::function<bool(TestHarness&)> SocketRouletteSpin(const char* scene) {
    return [=](TestHarness& h) {
        platform::NetworkSystem::Of(h.GetEngine()).UseWebSockets(Sockets().Factory());
        const size_t made = Sockets().Count();
        gameData::gameName = scene;
        h.Load(scene);
        h.Step(kFrame);
        auto* game = FindInScene<managerBlueRoulette>(h);
        if (!game || !game->wheelSpinner || Sockets().Count() != made + 1) return false;
        LastSocket().ServerOpens();
        h.Step(kFrame);
        JoinAndSpin(h, 1000);
        return true;
    };
}

// Stays in the spin: every 5 s lets it end and joins the next round.
void KeepSocketRouletteSpinning(TestHarness& h, int frame) {
    if (frame == 0 || frame % 300 != 0) return;
    h.RunFor(3);
    JoinAndSpin(h, 1000 + 10 * (frame / 300));
}

// Roruzo Zad with stakes on 200 positions over its three boards (all of the Single, 90 of the Double,
// 100 of the Triple) and the three wheels turning.
void SpinRoruzoZad(TestHarness& h) {
    TplFun* game = FindInScene<TplFun>(h);
    for (auto* wheel : {game->wheel1.Get(), game->wheel2.Get(), game->wheel3.Get()}) wheel->SpinTo(7);
    h.RunFor(1);  // into the spin
}

bool RoruzoZadSpin(TestHarness& h) {
    gameData::totalGameTime = 90;
    EnterTimed(h, "RoruzoZad", "G-22");
    auto* game = FindInScene<TplFun>(h);
    if (!game) return false;
    game->ZoomOffClicked();
    for (size_t p = 0; p < game->BetPosButtons.size(); ++p)
        if (p < 100 || (p >= 110 && p < 210)) game->PlaceBet(0, *game->BetPosButtons[p]);
    h.RunFor(1);
    SpinRoruzoZad(h);
    return true;
}

// Inside the 8.1 s spin: every 5 s lets it end and starts the next.
void KeepRoruzoZadSpinning(TestHarness& h, int frame) {
    if (frame == 0 || frame % 300 != 0) return;
    h.RunFor(7.5);
    SpinRoruzoZad(h);
}

// A ten-number wheel game with a chip on every position, the wheel turning.
TenNumberWheelSpinner* TenNumberWheel(TestHarness& h) {
    auto* game = TakeGame(h);
    return game ? dynamic_cast<TenNumberWheelSpinner*>(game->wheelSpinner.Get()) : nullptr;
}

std::function<bool(TestHarness&)> TenNumberSpin(const char* scene, const char* code) {
    return [=](TestHarness& h) {
        EnterTimed(h, scene, code);
        TakeGameController* game = TakeGame(h);
        TenNumberWheelSpinner* wheel = TenNumberWheel(h);
        if (!wheel) return false;
        for (auto& position : game->BetPosButtons) game->PlaceBet(0, *position);
        h.RunFor(1);
        wheel->SpinToNumber(7);
        h.RunFor(1);  // into the spin
        return true;
    };
}

// Every 5 s lets the spin stop and starts the next.
void KeepTenNumberSpinning(TestHarness& h, int frame) {
    if (frame == 0 || frame % 300 != 0) return;
    TenNumberWheelSpinner* wheel = TenNumberWheel(h);
    while (wheel->isSpinning) h.Step(kFrame);
    wheel->SpinToNumber((frame / 300 * 7 + 7) % 10);
    h.RunFor(1);
}

// Plinko with the ball on its way down; the next drop starts once it has landed.
bool PlinkoDrop(TestHarness& h) {
    if (h.ActiveScene() != "Plinko") h.Load("Plinko"), h.Step(kFrame);
    if (!platform::testing::ClickButton(h, "Canvas/SlotButtons/Slot3")) return false;
    h.RunFor(0.2);
    return true;
}

void KeepDropping(TestHarness& h, int) {
    auto* ball = FindInScene<PlinkoUIBallAnimator>(h);
    if (ball && !ball->IsAnimating()) PlinkoDrop(h);
}

constexpr SpinRound<BrownRoulette> kBrownSpin{"BrownRoulette", "G-25", 2, 600, 17};
constexpr SpinRound<D2UZir> kZaduSpin{"Zadu2VadUdo", "G-13", 1, 1000, 7};

const SceneCase kScenes[] = {
    {"Lobby", scenes::BuildLobbyScene, Lobby},
    {"AmericanFunRlt", scenes::BuildAmericanFunRltScene, TakeSpin("AmericanFunRlt", "G-19", ZoomAmerican),
     KeepSpinning(ZoomAmerican)},
    {"ZedUruzedarEuropean", scenes::BuildZedUruzedarEuropeanScene, TakeSpin("ZedUruzedarEuropean", "G-20"),
     KeepSpinning()},
    {"BrownRoulette", scenes::BuildBrownRouletteScene, kBrownSpin, Again(kBrownSpin, 180)},
    {"Zadu2VadUdo", scenes::BuildZadu2VadUdoScene, kZaduSpin, Again(kZaduSpin, 360)},
    {"DizirAviro", scenes::BuildDizirAviroScene, Chase("DizirAviro", "G-10"), KeepChasing},
    {"Zereduza", scenes::BuildZereduzaScene, Chase("Zereduza", "G-9"), KeepChasing},
    {"AndarBahar", [](platform::Scene& s) { scenes::BuildAndarBaharScene(s); }, AndarBaharDeal,
     Again(AndarBaharDeal, 900)},
    {"Plinko", scenes::BuildPlinkoScene, PlinkoDrop, KeepDropping},
    {"BlueRoulette",
     [](platform::Scene& s) { scenes::BuildBlueRouletteScene(s, scenes::RouletteColourway::Blue); },
     SocketRouletteSpin("BlueRoulette"), KeepSocketRouletteSpinning},
    {"GreenRoulette",
     [](platform::Scene& s) { scenes::BuildBlueRouletteScene(s, scenes::RouletteColourway::Green); },
     SocketRouletteSpin("GreenRoulette"), KeepSocketRouletteSpinning},
    {"RoruzoZad", scenes::BuildRoruzoZadScene, RoruzoZadSpin, KeepRoruzoZadSpinning},
    {"YellowVeradiver", scenes::BuildYellowVeradiverScene, TenNumberSpin("YellowVeradiver", "G-18"),
     KeepTenNumberSpinning},
    {"GreenVeradiver", scenes::BuildGreenVeradiverScene, TenNumberSpin("GreenVeradiver", "G-21"),
     KeepTenNumberSpinning},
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
        for (int i = 0; i < kWarmFrames; ++i) run.Keep(), run.Logic(), run.Draw();
        long counted = 0;
        for (int i = 0; i < kCountedFrames; ++i) {
            run.Keep();
            long before = heapAllocations.load();
            run.Logic(), run.Draw();
            counted += heapAllocations.load() - before;
        }
        double perFrame = static_cast<double>(counted) / kCountedFrames;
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
