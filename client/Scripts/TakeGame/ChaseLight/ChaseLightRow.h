// What tells the two chase-light games apart, as one row each: the scene and object names, the
// skeleton's betting and round presets (positions, capitals, chips, clock text, tic, blink, coin shower),
// the chase's timing, the history labels and the pieces only one of them has.
#pragma once

#include <string>

#include "TakeGame/ChaseLight/ChaseLightRun.h"
#include "TakeGame/TakeGameSettings.h"
#include "TakeGame/TakeRoundSettings.h"

struct ChaseLightRow {
    std::string scene;  // also the controller object's name
    std::string title;
    TakeGameSettings betting;  // its stake array's length is the position count
    TakeRoundSettings round;
    ChaseSettings chase;           // `slots` follows the position count
    int labelledBonusFrom = 2;     // history: the smallest bonus shown as "Nx"
    bool historyPosition = false;  // history: the position's number from 1
    bool playerName = false;       // a label with the player's name
    bool confettiOnWin = false;
    bool bonusEffect = false;  // an effect shown while the draw runs

    int Positions() const { return static_cast<int>(betting.PositionCount()); }

    static const ChaseLightRow& DizirAviro();
    static const ChaseLightRow& Zereduza();
};
