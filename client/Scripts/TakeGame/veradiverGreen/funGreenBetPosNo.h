// One number position of the green game: the stake label alone shows the stake, and resetting or disabling
// the position leaves its highlight to its own animation.
#pragma once

#include "TakeGame/veradiver/VeradiverBetPos.h"

class funGreenBetPosNo : public VeradiverBetPos {};
