// Where a take-game round stands for its controls: the player's phase of the round and the figures the
// button rules read. Plain data, filled by the bet book and the round cycle.
#pragma once

enum class TakePhase {
    Closed,      // betting not open (joined late, after the 10 s mark, no credit, a lost round shown late)
    Open,        // chips go on and off the table
    Sending,     // the bet request runs
    Accepted,    // the server holds this round's bet
    Fetching,    // the round's result is being fetched
    Spinning,    // the result animation runs
    WinWaiting,  // a win is shown and waits to be taken
    Claiming,    // the claim for that win is under way
};

struct TakeRoundState {
    TakePhase phase = TakePhase::Closed;
    int totalBet = 0;
    int previousBetAmount = 0;
    double balance = 0;
    bool leaving = false;      // the player chose to leave: every control off
    bool cancelArmed = false;  // a position has changed since the last cancel-last
};
