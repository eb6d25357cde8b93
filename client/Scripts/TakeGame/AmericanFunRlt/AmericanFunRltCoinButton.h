// A chip of the double-zero roulette: the take-game chip with its two pictures.
#pragma once

#include "TakeGame/TakeCoinButton.h"

class AmericanFunRltCoinButton : public TakeCoinButton {};
