// Andar Bahar: one frame of the scene in the middle of the card deal (stakes on the table, the moving card
// in flight), without drawing; and the socket frames read and written per message. A 60 Hz frame has
// 16 667 us; the goal for the frame is at most 1 % of it (167 us).
#include <benchmark/benchmark.h>

#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/ABReturns.h"
#include "SocketGame/AndarBahar/AndarBahar.h"
#include "SocketGame/BetValuesRequest.h"
#include "SocketGame/TimerRoundMessage.h"
#include "client/Scenes/AndarBaharScene.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeWebSocketFactory.h"
#include "platform/testing/TestHarness.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A long deal: 48 cards that miss the house card (the 3 of Hearts) before the one that matches.
std::string LongDealFrame() {
    std::string cards;
    for (int id = 1; id <= 52; ++id)
        if (id % 13 != 3) cards += std::to_string(id) + ",";
    cards += "16";
    return R"({"messsage":"win_generated","numb":3,"win_amount":19.5,"total_bet":30,"bonus":1,"distributing_cards":[)" +
           cards + R"(],"history":[3,5,7,9,11],"sideHistory":[0,1,0,1,0]})";
}

void BM_AndarBaharFrameMidDeal(benchmark::State& state) {
    platform::LogCapture quiet;
    gameData::ResetToDefaults();
    gameData::gameCode = "G-14";
    gameData::playerCredit = 100000;
    platform::FakeWebSocketFactory fakes;
    platform::testing::TestHarness h;
    platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
    platform::NetworkSystem::Of(h.GetEngine()).UseWebSockets(fakes.Factory());
    h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
    h.Register("AndarBahar", [](platform::Scene& s) { scenes::BuildAndarBaharScene(s); });
    h.Load("AndarBahar");
    h.Step(kFrame);
    auto* game = h.FindComponent<AndarBahar>("AndarBahar");
    platform::FakeWebSocket* fake = fakes.Count() == 1 ? &fakes[0] : nullptr;
    if (!game || !fake) {
        state.SkipWithError("the scene has no game or socket");
        return;
    }
    fake->ServerOpens();
    h.Step(kFrame);
    fake->ServerSends(
        R"({"messsage":"initial_start","currentServerTimeStamp":1000,"nextDrawTimeStamp":1012})");
    h.Step(kFrame);
    for (size_t p : {22u, 23u, 12u}) game->PlaceAt(p);
    h.RunFor(9, 60);
    fake->ServerSends(LongDealFrame());
    h.RunFor(8, 60);  // the draw, the house card, and some cards dealt
    for (auto _ : state) h.Step(kFrame);
    state.counters["cards dealt"] = game->cardShowManager->ab_card_distribution_no;
}

void BM_TimerRoundMessageParse(benchmark::State& state) {
    const std::string frame = LongDealFrame();
    const FrameChecks checks = SocketRoundSettings::AndarBahar().checks;
    for (auto _ : state) benchmark::DoNotOptimize(TimerRoundMessage::Parse(frame, checks, false));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}

void BM_BetValuesRequestBuild(benchmark::State& state) {
    std::vector<int> stakes(24, 0);
    stakes[22] = stakes[12] = 10;
    stakes[20] = 5;
    for (auto _ : state) {
        BetValuesRequest frame{.uniqid = 41,
                               .dev = 1,
                               .totalBet = 25,
                               .currentBalance = 975.5,
                               .betValues = stakes,
                               .playerId = "P1001",
                               .agentId = "A100",
                               .stockId = "S10",
                               .place = WinValuesPlace::Last,
                               .wholeWinValues = false,
                               .winValues = ABReturns::WinValues(stakes)};
        benchmark::DoNotOptimize(frame.Text());
    }
}

}  // namespace

BENCHMARK(BM_AndarBaharFrameMidDeal)->Iterations(1200)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TimerRoundMessageParse);
BENCHMARK(BM_BetValuesRequestBuild);
BENCHMARK_MAIN();
