// One entry of the session's round log, appended after each round with a bet; the five lists of the
// session record stay parallel because they are only ever appended together, here.
#pragma once

struct RoundSummary {
    int gameId = 0;  // the round's "uniqid"
    int bet = 0;
    double won = 0;
    int winNumber = 0;
    int bonus = 1;

    void AppendToSession() const;
};
