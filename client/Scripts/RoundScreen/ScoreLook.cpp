// The score looks the games use.
#include "RoundScreen/ScoreLook.h"

#include "platform/core/NumberFormat.h"

// Turns a score figure into its board text, and builds the three ready-made looks. Write tests
// `whenNone` first, so its text stands alone without prefix or pattern, and only then formats the
// number behind the prefix.
std::string FigureLook::Write(double value) const {
    if (whenNone && value <= 0) return *whenNone;
    return prefix + (pattern.empty() ? platform::NumberFormat::Shortest(value)
                                     : platform::NumberFormat::Format(value, pattern));
}

ScoreLook ScoreLook::Plain() {
    return {.totalBet = {.pattern = "0", .whenNone = "0"},
            .totalWin = {.pattern = "", .whenNone = "0"},
            .balance = {.pattern = "0.00"}};
}

ScoreLook ScoreLook::Worded() {
    // The balance leaves `whenNone` unset, so a balance of zero or below is still written as a
    // number.
    return {.totalBet = {.pattern = "0", .whenNone = ""},
            .totalWin = {.pattern = "0.00", .whenNone = "", .prefix = "You Won "},
            .balance = {.pattern = "0.00"}};
}

ScoreLook ScoreLook::Cents() {
    return {.totalBet = {.pattern = "0.00", .whenNone = "0.00"},
            .totalWin = {.pattern = "0.00", .whenNone = "0.00"},
            .balance = {.pattern = "0.00"}};
}
