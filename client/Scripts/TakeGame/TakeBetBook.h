// The take games' bet book: the shared book with the game's limits from its betting settings, open only
// in the Open phase of the take round, and the figures the take buttons read.
// No engine types; the controller writes the figures into the session record and plays the sound named.
#pragma once

#include <vector>

#include "Betting/BetBook.h"
#include "TakeGame/TakeGameSettings.h"
#include "TakeGame/TakeRoundState.h"

class TakeBetBook : public BetBook {
public:
    // `maxima` one per position; empty = the game's default maximum everywhere.
    explicit TakeBetBook(TakeGameSettings settings, std::vector<int> maxima = {}, double balance = 0);

    void SetPhase(TakePhase phase) {
        phase_ = phase;
        SetOpen(phase == TakePhase::Open && !leaving_);
    }
    // The player chose to leave: from now on nothing is staked and every control is off.
    void Leave() {
        leaving_ = true;
        SetOpen(false);
    }
    TakePhase Phase() const { return phase_; }
    const TakeGameSettings& Settings() const { return settings_; }
    TakeRoundState RoundState() const;

private:
    TakeGameSettings settings_;
    TakePhase phase_ = TakePhase::Closed;
    bool leaving_ = false;
};
