// A small take table for the round cycle's tests (three positions on the American round) and readers of
// the steps it returns.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "TakeGame/TakeRoundCycle.h"

namespace takecycle {

using Kind = TakeAction::Kind;

// Builds the small table, the entry state and the JSON answers the round cycle's tests start from,
// and searches the step lists the cycle hands back. Cycle() puts SmallTable() under American
// rounds unless a test passes other round settings; a test then enters it with Entry() and feeds
// it Result() or ClaimBody(). The readers only look at a list, so several of them can check the
// same one.
inline TakeGameSettings SmallTable() {
    TakeGameSettings s;
    s.stakeFields = {{"bet_values", 3}};
    return s;
}

inline TakeRoundCycle Cycle(TakeRoundSettings round = TakeRoundSettings::American()) {
    return TakeRoundCycle(SmallTable(), std::move(round));
}

inline TakeEntry Entry(float remaining, double credit = 100) {
    TakeEntry entry;
    entry.playerCredit = credit;
    entry.totalGameTime = 60;
    entry.remainingTime = remaining;
    return entry;
}

inline bool Has(const TakeActions& actions, Kind kind) {
    return std::ranges::any_of(actions, [kind](const TakeAction& a) { return a.kind == kind; });
}

inline size_t CountOf(const TakeActions& actions, Kind kind) {
    return static_cast<size_t>(
        std::ranges::count_if(actions, [kind](const TakeAction& a) { return a.kind == kind; }));
}

inline bool Plays(const TakeActions& actions, TakeSound sound) {
    return std::ranges::any_of(
        actions, [sound](const TakeAction& a) { return a.kind == Kind::Sound && a.sound == sound; });
}

// The message line as the steps leave it.
inline std::optional<std::string> LastMessage(const TakeActions& actions) {
    std::optional<std::string> text;
    // The loop runs to the end, so of several messages the last one counts; without any the result
    // is nullopt, which differs from an empty text.
    for (const TakeAction& a : actions)
        if (a.kind == Kind::Message) text = a.text;
    return text;
}

// The scene a way out loads, or nothing.
inline std::optional<std::string> LeavesFor(const TakeActions& actions) {
    for (const TakeAction& a : actions)
        if (a.kind == Kind::Leave) return a.text;
    return std::nullopt;
}

inline const char* ResultBody(int number, double win, int bonus = 1) {
    // The static string keeps the returned pointer valid after the call, but only until the next
    // call rewrites it, so parse or copy the text first.
    static std::string body;
    body = "{\"success\":true,\"win_number\":" + std::to_string(number) +
           ",\"total_coupon_amount\":" + std::to_string(win) + ",\"bonus\":" + std::to_string(bonus) +
           ",\"history_number\":[" + std::to_string(number) + "],\"history_bonus\":[" +
           std::to_string(bonus) + "]}";
    return body.c_str();
}

inline TakeWinResponse Result(int number, double win, int bonus = 1) {
    return TakeWinResponse::Parse(ResultBody(number, win, bonus), TakeRoundSettings::American());
}

inline std::string ClaimBody(double balance, int64_t server = 1000, int64_t next = 1012) {
    // std::to_string writes six decimals: 1234.56 goes out as 1234.560000 and reads back as the
    // same double, so tests can compare balances exactly.
    return R"({"success":true,"balance":)" + std::to_string(balance) +
           R"(,"play_count":4,"history_number":[17,3],"history_bonus":[2,1],"last_win_number":17,)"
           R"("last_bonus":2,"game_counter":7,"currentServerTimeStamp":)" +
           std::to_string(server) + R"(,"nextDrawTimeStamp":)" + std::to_string(next) + "}";
}

}  // namespace takecycle
