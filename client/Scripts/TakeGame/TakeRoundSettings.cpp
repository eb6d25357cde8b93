// The take games' round differences as presets over the American roulette's defaults.
#include "TakeGame/TakeRoundSettings.h"

#include <algorithm>

#include "platform/core/NumberFormat.h"

// The special second is tested before formatting. By default 60 reads 00:00 instead of 01:00, and
// 59 reads 00:59.
std::string TakeRoundSettings::ClockTextOf(int second) const {
    if (second == zeroTextSecond) return zeroText;
    return platform::NumberFormat::Format(second, clockText == ClockText::TwoDigits ? "00" : "mm\\:ss");
}

// A bonus of 1 starts no shower under either rule; TwoToFifteen includes 15 and stops at 16.
bool TakeRoundSettings::StartsCoinShower(int bonus) const {
    switch (coinShower) {
        case CoinShower::TwoOrFour:
            return bonus == 2 || bonus == 4;
        case CoinShower::TwoToFifteen:
            return bonus > 1 && bonus <= 15;
        default:
            return false;
    }
}

// Returns the first reason found, the bonus before the history. With ten pictures, a bonus of 11
// gives "bonus 11 is outside 1..10"; with bonusPictures at 0 the bonus is not checked.
std::string TakeRoundSettings::Unshowable(int bonus, std::span<const int> history) const {
    if (bonusPictures > 0 && (bonus < 1 || bonus > bonusPictures))
        return "bonus " + std::to_string(bonus) + " is outside 1.." + std::to_string(bonusPictures);
    if (!historyOutcomesOnly) return {};
    for (int n : history)
        if (n != -1 && !IsOutcome(n))
            return "history entry " + std::to_string(n) + " is outside 0.." +
                   std::to_string(outcomeCount - 1);
    return {};
}

bool TakeRoundSettings::IsResyncSecond(int second) const {
    return std::ranges::find(resyncSeconds, second) != resyncSeconds.end();
}

// LastNine ignores the spin and is silent at both 10 and 0; the other rule looks at the spin
// alone.
bool TakeRoundSettings::Ticks(int second, bool spinning) const {
    if (tick == TickRule::LastNine) return second > 0 && second < 10;
    return !spinning;
}

// Fields not set here keep the struct's defaults. 37 outcomes means results 0 to 36.
TakeRoundSettings TakeRoundSettings::European() {
    TakeRoundSettings s;
    s.clockText = ClockText::TwoDigits;
    s.zeroText = "00";
    s.clockFill = true;
    s.tick = TickRule::LastNine;
    s.outcomeCount = 37;
    return s;
}

TakeRoundSettings TakeRoundSettings::RoruzoZad() {
    TakeRoundSettings s;
    // With the special text moved to 120, second 60 reads 01:00 here.
    s.zeroTextSecond = 120;
    s.resyncSeconds = {30, 60};
    s.tick = TickRule::LastNine;
    s.outcomeCount = 1000;
    s.historyOutcomesOnly = true;  // each entry is written as its Single, Double and Triple number
    s.closeClick = false;
    return s;
}

TakeRoundSettings TakeRoundSettings::VerAdiverYellow() {
    TakeRoundSettings s;
    s.tick = TickRule::LastNine;
    s.coinShower = CoinShower::TwoToFifteen;
    s.outcomeCount = 10;
    s.historyOutcomesOnly = true;  // a history entry indexes the cells' numbers
    s.exit = ExitStyle::SoundAndWait;
    // Read by the exit only under SoundAndWait, so the two settings belong together.
    s.exitWait = 2.4;
    return s;
}

TakeRoundSettings TakeRoundSettings::DizirAviro() {
    TakeRoundSettings s;
    s.clockText = ClockText::TwoDigits;
    s.zeroText = "00";
    s.tick = TickRule::LastNine;
    s.hasBlink = false;
    s.hasBonusPopup = false;
    s.coinShower = CoinShower::TwoOrFour;
    s.outcomeCount = 10;
    s.bonusPictures = 10;
    s.historyOutcomesOnly = true;
    s.exit = ExitStyle::ClickAndClose;
    return s;
}

TakeRoundSettings TakeRoundSettings::Zereduza() {
    // Starts from DizirAviro, so its ten bonus pictures, coin shower and exit style carry over,
    // and a change there reaches this game too.
    TakeRoundSettings s = DizirAviro();
    s.clockText = ClockText::MinutesSeconds;
    s.zeroText = "00:00";
    s.hasBlink = true;
    s.outcomeCount = 12;
    return s;
}

TakeRoundSettings TakeRoundSettings::VerAdiverGreen() {
    TakeRoundSettings s;
    s.clockText = ClockText::TwoDigits;
    s.zeroText = "00";
    s.tick = TickRule::LastNine;
    s.coinShower = CoinShower::TwoOrFour;
    s.outcomeCount = 10;
    s.historyOutcomesOnly = true;  // a history entry indexes the cells' numbers
    // Goes with the two-decimal format below: the fraction of a win is kept, so the countdown has
    // to show it.
    s.wholeWinAmount = false;
    s.takeWinFormat = "0.00";
    return s;
}
