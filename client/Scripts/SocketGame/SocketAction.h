// One step the socket round cycle asks its controller to carry out: a popup or dialogue key, a sound, a
// control refresh, a frame to send, a delayed call to schedule, the show to start, a scene to load.
// Plain data, so the cycle's decisions are tested as lists of these.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Sound roles; each game maps them to its clips.
enum class SocketSound { PlaceYourBet, LastChance, NoMoreBet, Win, ButtonClick, ChipPlace, ChipRemove };

struct SocketAction {
    enum class Kind {
        LoadingCover,  // flag: the loading cover shown
        Popup,         // text: the popup key
        HidePopup,
        Dialogue,    // text: the dialogue key
        Message,     // text: a line on the message text (the roulette variant's short balance)
        Sound,       // sound
        Controls,    // every control refreshed from the cycle's state
        Figures,     // balance, total bet and win
        Stakes,      // every position shows the table's stakes
        History,     // the history cells redrawn
        ClockText,   // text; number: the seconds
        ClockShown,  // flag: the clock object shown
        LastResult,  // number: the last result at the join, shown at rest
        Reveal,      // the reveal step after the show (the roulette's colour voice)
        Schedule,    // text: the delayed call's name; delay: seconds
        Cancel,      // text: the delayed call's name
        SendFrame,   // text: the frame; log: what the log line shows
        StartShow,   // the result show with the round's result
        ResetShow,
        HideWin,
        ShowWin,  // amount
        HideBonus,
        ShowBonus,  // number
        Highlight,  // text: the winning side
        Vibrate,
        StopSounds,
        CloseInfoPage,
        NetworkError,  // the network error panel
        CloseSocket,   // handlers off, closed with 1000, no scene change
        StartRefresh,  // the balance refresh
        Leave,         // text: the scene; after the socket has closed (bounded)
    };

    Kind kind;
    std::string text{};
    std::string log{};
    SocketSound sound = SocketSound::PlaceYourBet;
    int number = 0;
    double delay = 0;
    double amount = 0;
    bool flag = false;

    bool operator==(const SocketAction&) const = default;

    static SocketAction Of(Kind kind) { return {.kind = kind}; }
    static SocketAction Popup(std::string key) { return {.kind = Kind::Popup, .text = std::move(key)}; }
    static SocketAction Dialogue(std::string key) { return {.kind = Kind::Dialogue, .text = std::move(key)}; }
    static SocketAction Message(std::string text) { return {.kind = Kind::Message, .text = std::move(text)}; }
    static SocketAction Play(SocketSound sound) { return {.kind = Kind::Sound, .sound = sound}; }
    static SocketAction Clock(std::string text, int seconds = 0) {
        return {.kind = Kind::ClockText, .text = std::move(text), .number = seconds};
    }
    static SocketAction ClockVisible(bool shown) { return {.kind = Kind::ClockShown, .flag = shown}; }
    static SocketAction RestOn(int number) { return {.kind = Kind::LastResult, .number = number}; }
    static SocketAction Schedule(std::string name, double delay) {
        return {.kind = Kind::Schedule, .text = std::move(name), .delay = delay};
    }
    static SocketAction Cancel(std::string name) { return {.kind = Kind::Cancel, .text = std::move(name)}; }
    static SocketAction Send(std::string frame, std::string log) {
        return {.kind = Kind::SendFrame, .text = std::move(frame), .log = std::move(log)};
    }
    static SocketAction Win(double amount) { return {.kind = Kind::ShowWin, .amount = amount}; }
    static SocketAction Bonus(int bonus) { return {.kind = Kind::ShowBonus, .number = bonus}; }
    static SocketAction Side(std::string side) { return {.kind = Kind::Highlight, .text = std::move(side)}; }
    static SocketAction Cover(bool shown) { return {.kind = Kind::LoadingCover, .flag = shown}; }
    static SocketAction LeaveFor(std::string scene) {
        return {.kind = Kind::Leave, .text = std::move(scene)};
    }
};

using SocketActions = std::vector<SocketAction>;

std::ostream& operator<<(std::ostream& out, const SocketAction& action);
