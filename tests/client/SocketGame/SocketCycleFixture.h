// A socket round cycle on a clock the test sets, with frames written as the server writes them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Shell/gameData.h"
#include "SocketGame/SocketRoundCycle.h"

namespace socketcycle {

// A clock that does not count down by itself: Sync sets the remaining time from the frame's
// stamps, and tests announce the seconds to the cycle by hand. The counters let a test tell a
// repeated subscription from a single one, which the flag alone would not show.
class FakeClock : public SocketClock {
public:
    void Sync(int64_t serverTime, int64_t nextDraw) override {
        ++syncs;
        remaining = static_cast<float>(nextDraw - serverTime) + extra;
    }
    float Remaining() const override { return remaining; }
    void Subscribe() override {
        ++subscriptions;
        subscribed = true;
    }
    void Unsubscribe() override { subscribed = false; }

    float remaining = 0;
    float extra = 0;  // added to what the stamps give, for joins between whole seconds
    int syncs = 0;
    int subscriptions = 0;
    bool subscribed = false;
};

// The stamps are whole seconds, so the fraction travels through the clock: 10.5 writes 1010
// against 1000 and leaves 0.5 in `extra` for the next Sync. It stays there until another Join
// replaces it.
inline std::string Join(float remaining, FakeClock& clock) {
    const int whole = static_cast<int>(remaining);
    clock.extra = remaining - static_cast<float>(whole);
    return R"({"messsage":"initial_start","currentServerTimeStamp":1000,"nextDrawTimeStamp":)" +
           std::to_string(1000 + whole) + R"(,"win_no":7,"history":[1,2],"sideHistory":[0,1]})";
}

// Unlike the join frame it carries "last_win_no" instead of "win_no", and it leaves the clock's
// `extra` alone.
inline std::string StartTimer(int seconds = 30) {
    return R"({"messsage":"start_timer","currentServerTimeStamp":2000,"nextDrawTimeStamp":)" +
           std::to_string(2000 + seconds) + R"(,"last_win_no":9,"history":[9],"sideHistory":[1]})";
}

// `dealt` is pasted in as it stands, so it must be a JSON array. The win is written with six
// decimals, 19.5 as 19.500000, which reads back as the same number.
inline std::string Result(int card, double win, int totalBet, const std::string& dealt = "[26]") {
    return R"({"messsage":"win_generated","numb":)" + std::to_string(card) + R"(,"win_amount":)" +
           std::to_string(win) + R"(,"total_bet":)" + std::to_string(totalBet) +
           R"(,"bonus":1,"distributing_cards":)" + dealt + "}";
}

inline const std::string kBetPlaced = R"({"messsage":"bet_placed"})";

// The gameCount of 41 and the gameType of 2 come back in the bet frame as "uniqid" and "dev".
inline SocketEntry Entry(double credit = 1000) {
    return {.playerCredit = credit,
            .gameCount = 41,
            .gameType = 2,
            .gameKey = "key-1",
            .playerId = "p1",
            .agentId = "a1",
            .stockId = "s1"};
}

using Kind = SocketAction::Kind;

// Compares the whole action, payload included; HasKind is for the cases where the kind alone
// matters.
inline bool Has(const SocketActions& actions, const SocketAction& wanted) {
    return std::ranges::find(actions, wanted) != actions.end();
}

inline bool HasKind(const SocketActions& actions, Kind kind) {
    return std::ranges::any_of(actions, [kind](const SocketAction& a) { return a.kind == kind; });
}

// Returns the wire text in sending order, not the text meant for the log.
inline std::vector<std::string> Sent(const SocketActions& actions) {
    std::vector<std::string> frames;
    for (const SocketAction& a : actions)
        if (a.kind == Kind::SendFrame) frames.push_back(a.text);
    return frames;
}

// A cycle that has joined a round with `remaining` seconds left; everything it did is in `log`.
struct Joined {
    explicit Joined(float remaining = 20, double credit = 1000,
                    SocketRoundSettings settings = SocketRoundSettings::AndarBahar())
        : cycle(std::move(settings), clock) {
        // gameData is global, so what an earlier test or an earlier Joined left there must go
        // before the cycle starts.
        gameData::ResetToDefaults();
        Take(cycle.Start(Entry(credit)));
        Take(cycle.OnOpened());
        Take(cycle.OnText(Join(remaining, clock)));
    }
    SocketActions Take(SocketActions actions) {
        log.insert(log.end(), actions.begin(), actions.end());
        return actions;
    }
    // The clock's announcements from `from` down to `to`, one per second.
    SocketActions Count(int from, int to) {
        // Both ends are included: Count(12, 5) announces eight seconds. It returns the actions of
        // these seconds alone, while `log` keeps the whole history. The clock's own remaining time
        // is not changed.
        SocketActions out;
        for (int s = from; s >= to; --s) {
            SocketActions step = Take(cycle.OnSecond(s));
            out.insert(out.end(), step.begin(), step.end());
        }
        return out;
    }

    // Declared before the cycle, which is constructed with it and goes on calling it.
    FakeClock clock;
    SocketRoundCycle cycle;
    SocketActions log;
};

}  // namespace socketcycle
