// Which betting controls of a spin or socket game take input, as a pure function of the table's state
// and the variant: all off while betting is closed; while open, the stake buttons follow whether chips
// lie on the table, Repeat is offered on an empty table the balance covers, and the roulette variant's
// eraser chip is on only while there is something to erase. Touches no control itself.
#pragma once

#include "Betting/SpinBetVariant.h"

struct SpinTableState {
    bool open = false;
    int totalBet = 0;
    int previousBetAmount = 0;
    double balance = 0;
    int coinValue = 0;
};

struct SpinButtonStates {
    bool positions = false;  // bet positions, group buttons and chips
    bool doubleBet = false, clear = false, remove = false, spin = false, repeat = false;
    bool odd = false, even = false, plus = false, minus = false, stop = false;  // the popup variant's
    bool eraserChip = false;
    bool spinShown = true, stopShown = false;
    // The eraser is selected on an empty table: the selection goes back to the variant's default chip.
    bool fallBackToDefaultChip = false;
    bool operator==(const SpinButtonStates&) const = default;
};

struct SpinButtonRules {
    static SpinButtonStates For(const SpinTableState& state, const SpinBetVariant& variant);
};
