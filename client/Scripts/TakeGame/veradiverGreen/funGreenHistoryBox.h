// One history cell of the green game: the number and its bonus as "Nx" from 1 up ("1x" included).
#pragma once

#include "TakeGame/veradiver/VeradiverHistoryBox.h"

class funGreenHistoryBox : public VeradiverHistoryBox {
public:
    funGreenHistoryBox() : VeradiverHistoryBox(1) {}
};
