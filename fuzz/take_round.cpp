// The take round cycle driven by a script of inputs (second marks, buttons, chips and server answers),
// with every clock step it asks for carried out on the real round clock. Whatever the answers say, the
// clock's second stays within a round and a day, and the cycle never fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Shell/TimeManager.h"
#include "TakeGame/TakeRoundCycle.h"
#include "TakeGame/TakeWinResponse.h"
#include "fuzz/ClockRig.h"
#include "fuzz/FuzzLog.h"
#include "fuzz/FuzzScript.h"

namespace {

void Carry(const TakeActions& actions, fuzzing::ClockRig& rig, int totalGameTime) {
    for (const TakeAction& a : actions) {
        if (a.kind == TakeAction::Kind::SyncClock)
            rig.clock->SyncClock(a.serverTime, a.nextDraw, static_cast<float>(a.delay));
        else if (a.kind == TakeAction::Kind::RestartClock)
            rig.clock->SyncClock(0, a.number, 0);
    }
    rig.Step();
    if (rig.clock->CurrentSecond() < 0 ||
        rig.clock->CurrentSecond() > TimeManager::kMaxDrawAheadSeconds + totalGameTime + 1)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    fuzzing::ClockRig::Get();
    return 0;
}

// The input is a script: one byte picks the step; marks and chips take the next byte as their number,
// and answers the text up to the next newline.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::ClockRig& rig = fuzzing::ClockRig::Get();
    fuzzing::Script script{std::string_view(reinterpret_cast<const char*>(data), size)};
    static const TakeGameSettings game = TakeGameSettings::American();
    static const TakeRoundSettings round = TakeRoundSettings::American();
    TakeRoundCycle cycle(game, round);
    TakeEntry entry;
    entry.playerCredit = 1000;
    entry.totalGameTime = 60;
    entry.remainingTime = 45;
    Carry(cycle.Enter(entry), rig, entry.totalGameTime);
    while (!script.Done()) {
        const int op = script.Byte() % 12;
        TakeActions actions;
        switch (op) {
            case 0:
                actions = cycle.OnSecondMark(script.Byte() % 61);
                break;
            case 1:
                actions = cycle.BetButton();
                break;
            case 2:
                actions = cycle.TakeButton();
                break;
            case 3:
                cycle.Book().Place(static_cast<size_t>(script.Byte() % 170), 5 * (script.Byte() % 4));
                break;
            case 4:
                actions = cycle.OnSpinFinished();
                break;
            case 5:
                cycle.StepTakeAnimation(0.25);
                break;
            case 6:
                actions = cycle.OnBetAnswer(script.Line());
                break;
            case 7:
                actions = cycle.OnClaimAnswer(script.Line(), 0.4);
                break;
            case 8:
                actions = cycle.OnResyncAnswer(script.Line(), 1.5);
                break;
            case 9:
                actions = cycle.OnResultArrived(TakeWinResponse::Parse(script.Line(), cycle.Round()));
                break;
            case 10:
                actions = cycle.OnBetFailed(script.Line());
                break;
            default:
                actions = cycle.OnFetchEnded(FetchStep::Failed);
                break;
        }
        Carry(actions, rig, entry.totalGameTime);
    }
    return 0;
}
