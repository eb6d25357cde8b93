// The green game's result fetcher: the take-game fetcher; its round settings read the amount won with its
// fraction.
#pragma once

#include "TakeGame/TakeWinManager.h"

class ftgWinManager : public TakeWinManager {};
