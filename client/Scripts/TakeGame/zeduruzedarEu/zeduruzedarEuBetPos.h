// A betting spot of the single-zero table: the take-game position with its bet type's payout and
// maximum, a label of its own the code leaves alone, and a log line when the pointer leaves it.
#pragma once

#include "TakeGame/TakeBetPos.h"

class zeduruzedarEuBetPos : public TakeBetPos {
public:
    int payout = 0;
    platform::Ref<platform::Text> posTxt;

    // The payout and maximum of the position's `Type`.
    void AssignPayout();

protected:
    void Start() override;

private:
    platform::Subscription exitLog_;
};
