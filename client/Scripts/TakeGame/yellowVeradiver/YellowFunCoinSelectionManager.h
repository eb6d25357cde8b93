// The yellow game's chip group: the take-game group (first chip by default).
#pragma once

#include "TakeGame/TakeCoinSelectionManager.h"

class YellowFunCoinSelectionManager : public TakeCoinSelectionManager {};
