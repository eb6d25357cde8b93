// Readable texts of the round cycle's steps, for logs and test failures.
#include "TakeGame/TakeAction.h"

#include <array>

namespace {

// Prints a step as its kind's name, followed in brackets by the fields that kind uses. The three
// name tables are indexed by the enumerators' numeric values, so their entries must stand in the
// order of the enums in the header. The array sizes are deduced from the names, so a forgotten
// name still compiles and shifts the ones after it.
constexpr std::array kKindNames{"ClockText",    "ClockFill",  "Message",   "Buttons",     "Figures",
                                "Stakes",       "History",    "Blink",     "Sound",       "Vibrate",
                                "ShowBonus",    "Hook",       "SendBet",   "FetchResult", "ResyncClock",
                                "RestartClock", "SyncClock",  "StartSpin", "RestWheel",   "CoinShower",
                                "StartTake",    "StopSounds", "Leave"};
constexpr std::array kSoundNames{"Tick", "Win", "Lose", "ButtonClick", "Take", "Exit", "ExitClick"};
constexpr std::array kHookNames{"BettingClosing", "BetSending", "SpinStarting",
                                "OutcomeShowing", "WinShown",   "BettingOpening"};

}  // namespace

std::ostream& operator<<(std::ostream& out, const TakeAction& a) {
    using Kind = TakeAction::Kind;
    out << kKindNames[static_cast<size_t>(a.kind)];
    switch (a.kind) {
        case Kind::ClockText:
        case Kind::Message:
            return out << "(\"" << a.text << "\")";
        case Kind::Blink:
            return out << "(" << (a.flag ? "on" : "off") << ")";
        case Kind::Sound:
            return out << "(" << kSoundNames[static_cast<size_t>(a.sound)] << ")";
        case Kind::Hook:
            return out << "(" << kHookNames[static_cast<size_t>(a.hook)] << ")";
        // These four keep their value in the same field: Restart(60) prints RestartClock(60).
        case Kind::ShowBonus:
        case Kind::RestartClock:
        case Kind::StartSpin:
        case Kind::RestWheel:
            return out << "(" << a.number << ")";
        case Kind::ClockFill:
            return out << "(" << a.amount << ")";
        case Kind::SyncClock:
            return out << "(" << a.serverTime << ", " << a.nextDraw << ", " << a.delay << ")";
        case Kind::Leave:
            // With the click flag set and a delay of 0.5, leaving for Lobby prints Leave(Lobby,
            // click, after 0.5 s).
            return out << "(" << a.text << (a.flag ? ", click" : "") << ", after " << a.delay << " s)";
        // The remaining kinds print their bare name; Stakes is among them, so its reset flag does
        // not appear.
        default:
            return out;
    }
}
