// The Andar Bahar chips' radio group: the first chip is the default; a chip's click selects it.
#pragma once

#include "SocketGame/AndarBahar/ABCoin.h"
#include "TakeGame/TakeCoinSelectionManager.h"

class ABCoinSelectionManager : public TakeCoinSelectionManager {};
