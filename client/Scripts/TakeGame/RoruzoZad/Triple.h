// Roruzo Zad's Triple board: ten Double pages (page t holds 100 x t to 100 x t + 99); its position list is
// the pages' lists in page order, so a position's index is its number.
#pragma once

#include <vector>

#include "TakeGame/RoruzoZad/Double.h"
#include "platform/core/Component.h"

class Triple : public platform::Component {
public:
    Double::Line BetPosButtons;                       // built
    std::vector<platform::Ref<Double>> DoublePanels;  // scene: the ten pages

    void Initialize();
};
