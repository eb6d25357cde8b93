// The socket games' frames: every received line read as a round message under Andar Bahar's checks (a
// message that reads is within them, and its deal plan stays within the dealt list), then the socket round
// cycle driven by a script of frames, seconds, delayed calls, stakes and refresh answers on the real round
// clock. Whatever arrives, the balance stays a cent value, the stakes stay within
// the table, and every frame the cycle sends is a JSON object.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/ABDealPlan.h"
#include "SocketGame/AndarBahar/ABReturns.h"
#include "SocketGame/SocketRoundCycle.h"
#include "fuzz/ClockRig.h"
#include "fuzz/FuzzLog.h"
#include "fuzz/FuzzScript.h"
#include "platform/core/Money.h"
#include "platform/data/JsonParse.h"

namespace {

// The round clock as the game's controller adapts it: the real TimeManager, its announcements left to the
// script (a "second" step), so only the subscription is recorded.
class FuzzClock : public SocketClock {
public:
    void Sync(int64_t serverTime, int64_t nextDraw) override {
        rig_.clock->SyncClock(serverTime, nextDraw, 0);
    }
    float Remaining() const override { return rig_.clock->RemainingTime(); }
    void Subscribe() override { subscribed = true; }
    void Unsubscribe() override { subscribed = false; }
    void Step() { rig_.Step(); }

    bool subscribed = false;

private:
    fuzzing::ClockRig& rig_ = fuzzing::ClockRig::Get();
};

FuzzClock& TheClock() {
    static FuzzClock clock;
    return clock;
}

void CheckMessage(std::string_view text, const SocketRoundSettings& settings) {
    for (bool whole : {false, true}) {
        const TimerRoundMessage m = TimerRoundMessage::Parse(text, settings.checks, whole);
        if (!m.Ok()) continue;
        if (m.kind != "win_generated") continue;
        const FrameChecks& c = settings.checks;
        if (m.numb < c.resultMin || m.numb > c.resultMax || m.distributingCards.size() > c.maxDealt ||
            m.distributingCards.empty())
            std::abort();
        if (whole && m.winAmount != std::trunc(m.winAmount)) std::abort();
        if (ABDealPlan::For(m.numb, m.distributingCards).deals.size() > m.distributingCards.size())
            std::abort();
    }
}

// Carries out what the cycle asked that the script cannot: the delayed calls it scheduled are kept for a
// "delayed" step to fire, and every frame it sends must be a JSON object.
void Carry(const SocketActions& actions, std::vector<std::string>& scheduled, const SocketRoundCycle& cycle) {
    for (const SocketAction& a : actions) {
        if (a.kind == SocketAction::Kind::Schedule) scheduled.push_back(a.text);
        if (a.kind == SocketAction::Kind::Cancel) std::erase(scheduled, a.text);
        if (a.kind == SocketAction::Kind::SendFrame) {
            auto frame = platform::ParseJson(a.text);
            if (!frame || !frame->is_object()) std::abort();
        }
    }
    const SpinBetRules& book = cycle.Book();
    const double balance = book.Balance();
    if (platform::Money::ToCent(balance) != balance) std::abort();
    const std::vector<int> maxima = cycle.Settings().Maxima();
    if (book.TotalBet() < 0 || book.TotalBet() > std::accumulate(maxima.begin(), maxima.end(), 0))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    TheClock();
    return 0;
}

// The input is a script: one byte picks the step; seconds, stakes and delayed calls take the next byte(s),
// frames and refresh answers the text up to the next newline.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const SocketRoundSettings settings = SocketRoundSettings::AndarBahar();
    FuzzClock& clock = TheClock();
    clock.subscribed = false;
    gameData::ResetToDefaults();
    fuzzing::Script script{std::string_view(reinterpret_cast<const char*>(data), size)};
    SocketRoundCycle cycle(settings, clock, ABReturns::WinValues);
    std::vector<std::string> scheduled;
    Carry(cycle.Start({.playerCredit = 1000, .gameCount = 3, .gameType = 2, .gameKey = "k", .playerId = "p"}),
          scheduled, cycle);
    while (!script.Done()) {
        SocketActions actions;
        switch (script.Byte() % 16) {
            case 0:
                actions = cycle.OnOpened();
                break;
            case 1: {
                std::string_view frame = script.Line();
                CheckMessage(frame, settings);
                actions = cycle.OnText(frame);
                break;
            }
            case 2:
                actions = cycle.OnSecond(script.Byte() % 40 - 5);
                break;
            case 3:
                if (!scheduled.empty()) {
                    const std::string name = scheduled[static_cast<size_t>(script.Byte()) % scheduled.size()];
                    std::erase(scheduled, name);
                    actions = cycle.OnDelayed(name);
                }
                break;
            case 4:
                actions = cycle.OnShowCompleted(script.Byte() % 2 ? "Andar" : "Bahar");
                break;
            case 5:
                actions = cycle.Place(static_cast<size_t>(script.Byte() % 26), 5 << (script.Byte() % 6));
                break;
            case 6:
                actions = cycle.Remove(static_cast<size_t>(script.Byte() % 26), 5 << (script.Byte() % 6));
                break;
            case 7:
                actions = cycle.Double();
                break;
            case 8:
                actions = cycle.Repeat();
                break;
            case 9:
                actions = cycle.Clear();
                break;
            case 10:
                actions = cycle.OnBetSent(script.Byte() % 2);
                break;
            case 11:
                actions = cycle.OnRefreshAnswer(script.Line());
                break;
            case 12:
                actions = cycle.OnRefreshFailed("refused");
                break;
            case 13:
                actions = cycle.OnSocketError("reset");
                break;
            case 14:
                actions = cycle.OnSocketClosed(script.Byte() % 2 ? 1006 : 1000);
                break;
            default:
                clock.Step();
                break;
        }
        Carry(actions, scheduled, cycle);
        if (!std::isfinite(clock.Remaining())) std::abort();
    }
    return 0;
}
