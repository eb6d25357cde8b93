// How a game writes its score board: each figure's number pattern, what stands when it is zero or below,
// and the words before it. Plain data; a family's controller picks one and a game may change it.
#pragma once

#include <optional>
#include <string>

struct FigureLook {
    std::string pattern;                  // a NumberFormat pattern; empty: the shortest form
    std::optional<std::string> whenNone;  // written for a figure of zero or below; unset: the figure
    std::string prefix;                   // before the figure, not before `whenNone`

    std::string Write(double value) const;
};

struct ScoreLook {
    FigureLook totalBet, totalWin, balance;

    // "0" for no bet or win, the bet whole, the win in its shortest form (the take games).
    static ScoreLook Plain();
    // Nothing for no bet or win, the bet whole, the win as "You Won 12.50" (the spin games).
    static ScoreLook Worded();
    // Every figure to the cent, "0.00" for none (the socket games).
    static ScoreLook Cents();
};
