// Roruzo Zad's result fetcher: the take-game fetcher with its budget of 5 and 1 s delay.
#pragma once

#include "TakeGame/TakeWinManager.h"

class TplFunWinManager : public TakeWinManager {};
