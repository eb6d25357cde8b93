// One step the round cycle asks its controller to carry out: a text to show, a control refresh, a request to
// start, a sound, a clock to set, a scene to load. Plain data, so the cycle's decisions are tested as lists
// of these; the controller maps each to its screen, its requests and its sound player.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Sound roles; each game maps them to its own clips.
enum class TakeSound { Tick, Win, Lose, ButtonClick, Take, Exit, ExitClick };

// Points where a game adds steps of its own (layouts, markers, bonus pictures, needles).
enum class TakeHook {
    BettingClosing,  // the 10 s mark, before the bets go: layouts restored, bonus popup and markers hidden
    BetSending,      // a bet send starts
    SpinStarting,    // just before the result animation starts
    OutcomeShowing,  // the animation has stopped, before the outcome is shown
    WinShown,        // a win is shown and Take offered
    BettingOpening,  // betting is about to open (credit above 0), before its message
};

struct TakeAction {
    enum class Kind {
        ClockText,  // text
        ClockFill,  // amount: the clock's fill image, 0 to 1
        Message,    // text: the message line
        Buttons,    // every control refreshed from the cycle's state
        Figures,    // balance, total bet and win refreshed from the cycle's state
        Stakes,     // every position shows the table's stakes; flag: the table was reset (positions reset)
        History,    // the history cells refreshed
        Blink,      // flag: the clock-base blink shown
        Sound,      // sound
        Vibrate,
        ShowBonus,     // number: the bonus popup
        Hook,          // hook
        SendBet,       // the bet request with the stakes on the table
        FetchResult,   // the result fetch with a fresh budget
        ResyncClock,   // the clock re-synchronisation request
        RestartClock,  // number: the clock restarts locally for a round of that many seconds
        SyncClock,     // serverTime, nextDraw, delay: the clock re-anchored to the server
        StartSpin,     // number: the result animation to that result
        RestWheel,     // number: the result display rests on that result
        CoinShower,
        StartTake,  // the take animation and the claim request, side by side
        StopSounds,
        Leave,  // text: the scene; flag: the click sound; delay: seconds before leaving
    };

    Kind kind;
    std::string text{};
    int number = 0;
    bool flag = false;
    TakeSound sound = TakeSound::Tick;
    TakeHook hook = TakeHook::BettingClosing;
    int64_t serverTime = 0;
    int64_t nextDraw = 0;
    double delay = 0;
    double amount = 0;

    bool operator==(const TakeAction&) const = default;

    static TakeAction Of(Kind kind) { return {.kind = kind}; }
    static TakeAction Clock(std::string text) { return {.kind = Kind::ClockText, .text = std::move(text)}; }
    static TakeAction Fill(double amount) { return {.kind = Kind::ClockFill, .amount = amount}; }
    static TakeAction Message(std::string text) { return {.kind = Kind::Message, .text = std::move(text)}; }
    static TakeAction Blink(bool shown) { return {.kind = Kind::Blink, .flag = shown}; }
    static TakeAction Play(TakeSound sound) { return {.kind = Kind::Sound, .sound = sound}; }
    static TakeAction Bonus(int bonus) { return {.kind = Kind::ShowBonus, .number = bonus}; }
    static TakeAction At(TakeHook hook) { return {.kind = Kind::Hook, .hook = hook}; }
    static TakeAction Restart(int seconds) { return {.kind = Kind::RestartClock, .number = seconds}; }
    static TakeAction Sync(int64_t serverTime, int64_t nextDraw, double delay) {
        return {.kind = Kind::SyncClock, .serverTime = serverTime, .nextDraw = nextDraw, .delay = delay};
    }
    static TakeAction ResetStakes() { return {.kind = Kind::Stakes, .flag = true}; }
    static TakeAction Spin(int number) { return {.kind = Kind::StartSpin, .number = number}; }
    static TakeAction Rest(int number) { return {.kind = Kind::RestWheel, .number = number}; }
    static TakeAction LeaveFor(std::string scene, bool click, double delay = 0) {
        return {.kind = Kind::Leave, .text = std::move(scene), .flag = click, .delay = delay};
    }
};

using TakeActions = std::vector<TakeAction>;

std::ostream& operator<<(std::ostream& out, const TakeAction& action);
