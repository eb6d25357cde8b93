// Naming the Single board's positions.
#include "TakeGame/RoruzoZad/Single.h"

void Single::Initialize() {
    for (size_t i = 0; i < BetPosButtons.size(); ++i)
        if (BetPosButtons[i]) BetPosButtons[i]->setPosName(static_cast<int>(i));
}
