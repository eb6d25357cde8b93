// A chip of a take game: the shared betting chip under the take family's name.
#pragma once

#include "Betting/BetChip.h"

using TakeCoinButton = BetChip;
