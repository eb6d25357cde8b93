// The Andar Bahar chips' radio group: the first chip is the default; a chip's click selects it.
#pragma once

#include "Betting/BetChipGroup.h"
#include "SocketGame/AndarBahar/ABCoin.h"

class ABCoinSelectionManager : public BetChipGroup {};
