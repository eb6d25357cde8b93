// Roruzo Zad's Single board: ten positions, one per units digit.
#pragma once

#include <vector>

#include "TakeGame/RoruzoZad/TplFunBetPos.h"
#include "platform/core/Component.h"

class Single : public platform::Component {
public:
    std::vector<platform::Ref<TplFunBetPos>> BetPosButtons;  // scene: index = digit

    void Initialize();
};
