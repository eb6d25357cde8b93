// How one take game differs in its round: the clock text and its marks, the tick and the blink, the range
// of its result, how it reads the amount won, its bonus popup and coin shower, and how it is left. The
// defaults are the American roulette's; the other take games are named presets. Betting differences live
// in TakeGameSettings.
#pragma once

#include <span>
#include <string>
#include <vector>

enum class ClockText {
    MinutesSeconds,  // "mm\:ss": 75 s reads 01:15
    TwoDigits,       // "00": 7 s reads 07
};

// When the clock ticks.
enum class TickRule {
    EverySecondUnlessSpinning,  // every announced second, silent while the result animation runs
    LastNine,                   // seconds 9 down to 1
};

// Which bonus multipliers start the coin shower after a win.
enum class CoinShower { Never, TwoOrFour, TwoToFifteen };

enum class ExitStyle {
    Plain,          // stop the sounds and go to the lobby, no click
    ClickAndClose,  // a click of its own, then the way out of a failed request
    SoundAndWait,   // an exit sound, a wait while the game runs on, then the lobby; once only
};

struct TakeRoundSettings {
    // A round this long or shorter leaves no time to bet before the 10 s mark: not entered, not played.
    static constexpr int kShortestRound = 15;

    ClockText clockText = ClockText::MinutesSeconds;
    int zeroTextSecond = 60;  // the second whose clock text is `zeroText`
    std::string zeroText = "00:00";
    std::vector<int> resyncSeconds{30};  // seconds that re-synchronise the clock, once each per round
    bool clockFill = false;              // a fill image beside the clock empties as the round runs down
    TickRule tick = TickRule::EverySecondUnlessSpinning;
    bool hasBlink = true;  // the clock-base blink of the last seconds before betting closes
    bool hasBonusPopup = true;
    CoinShower coinShower = CoinShower::Never;
    int outcomeCount = 38;  // results lie in 0 .. outcomeCount - 1
    // Games that show the bonus as one of their pictures take only bonuses 1 .. bonusPictures (0: any).
    int bonusPictures = 0;
    // Games whose history cells show each entry as an outcome (a picture, a board's number) take only
    // outcomes (and -1, no result) there.
    bool historyOutcomesOnly = false;
    bool wholeWinAmount = true;       // the amount won is read as a whole number (a fraction dropped)
    std::string takeWinFormat = "0";  // the win's format while the take counts it down
    ExitStyle exit = ExitStyle::Plain;
    double exitWait = 0;     // seconds between the exit sound and the lobby (SoundAndWait)
    bool closeClick = true;  // leaving after a failed request plays the click

    std::string ClockTextOf(int second) const;
    bool StartsCoinShower(int bonus) const;
    bool IsOutcome(int number) const { return number >= 0 && number < outcomeCount; }
    // Why a result's bonus and history cannot be shown by this game; empty when they can.
    std::string Unshowable(int bonus, std::span<const int> history) const;
    bool IsResyncSecond(int second) const;
    // The clock fill with `remaining` seconds of a `totalGameTime` round left: 0 at the round's start, 1 at
    // the draw. The round length is checked above 0 before any fill is asked for.
    static double ClockFillOf(double remaining, int totalGameTime) { return 1.0 - remaining / totalGameTime; }
    bool Ticks(int second, bool spinning) const;
    // The clock-base blink is shown exactly in these seconds (when the game has one).
    static bool BlinkShown(int second) { return second > 10 && second <= 15; }

    static TakeRoundSettings American() { return {}; }
    static TakeRoundSettings European();
    static TakeRoundSettings RoruzoZad();
    static TakeRoundSettings VerAdiverYellow();
    static TakeRoundSettings DizirAviro();
    static TakeRoundSettings Zereduza();
    static TakeRoundSettings VerAdiverGreen();
};
