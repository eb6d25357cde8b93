// The take round cycle driven by a script of inputs (second marks, buttons, chips and server answers),
// with every clock step it asks for carried out on the real round clock. Whatever the answers say, the
// clock's second stays within a round and a day, and the cycle never fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "TakeGame/TakeRoundCycle.h"
#include "TakeGame/TakeWinResponse.h"
#include "TimeManager.h"
#include "fuzz/FuzzLog.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

namespace {

struct Rig {
    platform::testing::TestHarness harness;
    TimeManager* clock = nullptr;

    Rig() {
        harness.Register("Clock",
                         [](platform::Scene& s) { s.CreateObject("clock")->AddComponent<TimeManager>(); });
        harness.Load("Clock");
        clock = TimeManager::Instance();
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

void Carry(const TakeActions& actions, Rig& rig, int totalGameTime) {
    for (const TakeAction& a : actions) {
        if (a.kind == TakeAction::Kind::SyncClock)
            rig.clock->SyncClock(a.serverTime, a.nextDraw, static_cast<float>(a.delay));
        else if (a.kind == TakeAction::Kind::RestartClock)
            rig.clock->SyncClock(0, a.number, 0);
    }
    rig.harness.Step();
    if (rig.clock->CurrentSecond() < 0 ||
        rig.clock->CurrentSecond() > TimeManager::kMaxDrawAheadSeconds + totalGameTime + 1)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    TheRig();
    return 0;
}

// The input is a script: one byte picks the step; marks and chips take the next byte as their number,
// and answers the text up to the next newline.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& rig = TheRig();
    std::string_view script(reinterpret_cast<const char*>(data), size);
    auto next = [&script]() -> int {
        if (script.empty()) return 0;
        int value = static_cast<unsigned char>(script.front());
        script.remove_prefix(1);
        return value;
    };
    auto line = [&script] {
        size_t end = script.find('\n');
        std::string_view text = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        return text;
    };
    TakeRoundCycle cycle(TakeGameSettings::American(), TakeRoundSettings::American());
    TakeEntry entry;
    entry.playerCredit = 1000;
    entry.totalGameTime = 60;
    entry.remainingTime = 45;
    Carry(cycle.Enter(entry), rig, entry.totalGameTime);
    while (!script.empty()) {
        const int op = next() % 12;
        TakeActions actions;
        switch (op) {
            case 0:
                actions = cycle.OnSecondMark(next() % 61);
                break;
            case 1:
                actions = cycle.BetButton();
                break;
            case 2:
                actions = cycle.TakeButton();
                break;
            case 3:
                cycle.Book().Place(static_cast<size_t>(next() % 170), 5 * (next() % 4));
                break;
            case 4:
                actions = cycle.OnSpinFinished();
                break;
            case 5:
                cycle.StepTakeAnimation(0.25);
                break;
            case 6:
                actions = cycle.OnBetAnswer(line());
                break;
            case 7:
                actions = cycle.OnClaimAnswer(line(), 0.4);
                break;
            case 8:
                actions = cycle.OnResyncAnswer(line(), 1.5);
                break;
            case 9:
                actions = cycle.OnResultArrived(TakeWinResponse::Parse(line(), cycle.Round()));
                break;
            case 10:
                actions = cycle.OnBetFailed(line());
                break;
            default:
                actions = cycle.OnFetchEnded(FetchStep::Failed);
                break;
        }
        Carry(actions, rig, entry.totalGameTime);
    }
    return 0;
}
