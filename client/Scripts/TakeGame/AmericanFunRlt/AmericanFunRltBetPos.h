// A betting spot of the double-zero roulette table: the take-game position with its bet type's payout
// and maximum (the high-limit types take up to 50000).
#pragma once

#include "TakeGame/TakeBetPos.h"

class AmericanFunRltBetPos : public TakeBetPos {
public:
    int payout = 0;

    // The payout and maximum of the position's `Type`.
    void AssignPayout();
};
