// Which betting controls of a take game are enabled, shown and highlighted, as a pure function of the
// round's state and the game's button layout; plus the small rules the controls act by (when Bet sends,
// when Take claims, the long-press switch, the eraser fallback). Touches no control itself.
#pragma once

#include "RoundScreen/ControlState.h"
#include "TakeGame/TakeGameSettings.h"
#include "TakeGame/TakeRoundState.h"

struct TakeButtonStates {
    ControlState bet, prev, doubleBet, clear, cancelLast, take;
    bool positions = false;  // bet positions and chips take input
    bool zoom = false;       // the table zoom control takes input
    bool operator==(const TakeButtonStates&) const = default;
};

struct TakeButtonRules {
    static TakeButtonStates For(const TakeRoundState& state, const TakeGameSettings& settings);

    // The Bet button sends only chips placed while betting is open.
    static bool BetButtonSends(const TakeRoundState& state) {
        return state.phase == TakePhase::Open && state.totalBet > 0;
    }
    // One press pays once: Take acts only while the win waits and no claim is under way.
    static bool TakeButtonClaims(const TakeRoundState& state) { return state.phase == TakePhase::WinWaiting; }
    // Rebet is offered when there is a last accepted bet and the balance covers it.
    static bool RebetOffered(const TakeRoundState& state) {
        return state.previousBetAmount > 0 && state.balance >= state.previousBetAmount;
    }
    // Holding a position repeats chips only when the configuration flag is exactly 1.
    static bool LongPressRepeats(int longPressBet) { return longPressBet == 1; }
    // The eraser is dropped for the game's first chip once the table is empty.
    static bool EraserFallsBack(int coinValue, int totalBet) { return totalBet <= 0 && coinValue == 0; }
};
