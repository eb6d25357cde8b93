// The roulette position's type values.
#include "TakeGame/AmericanFunRlt/AmericanFunRltBetPos.h"

#include "Roulette/RouletteBetType.h"

// Takes payout and limit from Type; the present MaxBetVal is passed in too.
void AmericanFunRltBetPos::AssignPayout() {
    payout = RouletteBetType::PayoutOf(Type);
    MaxBetVal = RouletteBetType::MaxBetOf(Type, MaxBetVal);
}
