// A chip of the ten-segment wheel games: the roulette chip as it is (value, button, glow while selected).
#pragma once

#include "Roulette/RouletteCoin.h"

class D2UZirCoin : public RouletteCoin {};
