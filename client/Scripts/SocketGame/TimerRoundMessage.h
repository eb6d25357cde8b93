// The server's round message in its four kinds, read whole before anything of it is applied: a text that
// is not a JSON object, a key of the wrong type, or a value outside what the game can show gives an
// error and no message, so a frame is never half applied. The kind sits under "messsage" (three s), as
// the server spells it; missing keys read 0 or [].
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a game can show of a frame's values.
struct FrameChecks {
    int resultMin = 1;  // "numb" and the history entries (-1 also: a slot the server never filled)
    int resultMax = 52;
    int sideCount = 0;    // side ids lie in 0 .. sideCount - 1; 0: the game has no sides
    size_t maxDealt = 0;  // the dealt list of a result holds 1 .. maxDealt cards; 0: the game deals none
};

struct TimerRoundMessage {
    enum class Problem {
        None,
        NotJson,     // "Invalid JSON received"
        WrongType,   // a key of the wrong type
        OutOfRange,  // a value the game cannot show
    };

    std::string kind;
    int64_t currentServerTimeStamp = 0;
    int64_t nextDrawTimeStamp = 0;
    int winNo = 0;
    int lastWinNo = 0;
    int numb = 0;
    double winAmount = 0;
    int totalBet = 0;
    int bonus = 0;
    std::vector<int> distributingCards;
    std::vector<int> history;
    std::vector<int> sideHistory;
    std::vector<int> bonusHistory;

    Problem problem = Problem::None;
    std::string error;

    bool Ok() const { return problem == Problem::None; }

    // `wholeWinAmount`: the game reads "win_amount" as an integer (its fraction dropped).
    static TimerRoundMessage Parse(std::string_view text, const FrameChecks& checks, bool wholeWinAmount);

private:
    std::string Check(const FrameChecks& checks) const;
};
