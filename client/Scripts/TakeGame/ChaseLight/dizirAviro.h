// Dizir Aviro (game code "G-10"): the chase-light game on ten picture positions. Its widgets carry the
// chase-light game's classes under the game's own names.
#pragma once

#include "TakeGame/ChaseLight/ChaseCoinButton.h"
#include "TakeGame/ChaseLight/ChaseEscape.h"
#include "TakeGame/ChaseLight/ChaseLightGame.h"
#include "TakeGame/TakeCoinSelectionManager.h"
#include "TakeGame/TakeWinManager.h"

class dizirAviro : public ChaseLightGame {
public:
    const ChaseLightRow& Row() const override { return ChaseLightRow::DizirAviro(); }
};

using dizirAviroBetPos = TakeBetPos;
using TizraCoinButton = ChaseCoinButton;
using TizraCoinSelectionManager = TakeCoinSelectionManager;
using TizraHistoryItem = ChaseHistoryItem;
using DizirAviroWinManager = TakeWinManager;
using TizraWinAnimationManager = ChaseWinAnimation;
using dizirAviroBonusAnim = ChaseBonusPicture;
using escapeDizirAviro = ChaseEscape;
