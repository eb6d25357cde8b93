// Roruzo Zad's chip group: the take-game group (first chip by default, a tap plays the selection sound).
#pragma once

#include "TakeGame/TakeCoinSelectionManager.h"

class TplFunCoinSelectionManager : public TakeCoinSelectionManager {};
