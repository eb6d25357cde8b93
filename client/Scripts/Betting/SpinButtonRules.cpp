// The button table of the two variants.
#include "Betting/SpinButtonRules.h"

SpinButtonStates SpinButtonRules::For(const SpinTableState& state, const SpinBetVariant& variant) {
    SpinButtonStates b;
    if (!state.open) return b;
    b.positions = true;
    const bool staked = state.totalBet > 0;
    b.doubleBet = b.clear = b.spin = staked;
    b.remove = staked && variant.removeButton;
    b.eraserChip = staked && variant.eraserChip.has_value();
    b.odd = b.even = b.plus = b.minus = variant.quickButtons;
    // A previous bet of 100 is offered at a balance of 100 but not at 80.
    b.repeat = !staked && state.previousBetAmount > 0 && state.previousBetAmount <= state.balance;
    // The eraser chip is off on an empty table, so a selection left on it (value 0) would have
    // nothing to do there.
    b.fallBackToDefaultChip = !staked && variant.eraserChip.has_value() && state.coinValue == 0;
    return b;
}
