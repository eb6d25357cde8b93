// Zereduza (game code "G-9"): the chase-light game on twelve picture positions, with the player's name,
// the clock-base blink, confetti on every win and a bonus effect during the draw. Its widgets carry the
// chase-light game's classes under the game's own names.
#pragma once

#include "TakeGame/ChaseLight/ChaseCoinButton.h"
#include "TakeGame/ChaseLight/ChaseEscape.h"
#include "TakeGame/ChaseLight/ChaseLightGame.h"
#include "TakeGame/TakeCoinSelectionManager.h"
#include "TakeGame/TakeWinManager.h"

class zereduza : public ChaseLightGame {
public:
    const ChaseLightRow& Row() const override { return ChaseLightRow::Zereduza(); }
};

using zereduzaBetPos = TakeBetPos;
using zereduzaCoinButton = ChaseCoinButton;
using zereduzaCoinSelectionManager = TakeCoinSelectionManager;
using zereduzaHistoryItem = ChaseHistoryItem;
using zereduzaWinManager = TakeWinManager;
using zereduzaWinAnimationManager = ChaseWinAnimation;
using zereduzaBonusAnim = ChaseBonusPicture;
using escapeZereduza = ChaseEscape;
