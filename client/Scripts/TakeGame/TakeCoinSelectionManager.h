// The take games' chips as one radio group: the shared chip group under the take family's name.
#pragma once

#include "Betting/BetChipGroup.h"

using TakeCoinSelectionManager = BetChipGroup;
