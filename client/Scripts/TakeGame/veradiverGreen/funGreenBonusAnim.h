// The green game's bonus picture: the ten-number games' picture unchanged.
#pragma once

#include "TakeGame/veradiver/VeradiverBonusAnim.h"

class funGreenBonusAnim : public VeradiverBonusAnim {};
