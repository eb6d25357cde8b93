// Back key: the game's own way out.
#include "TakeGame/ChaseLight/ChaseEscape.h"

#include "TakeGame/ChaseLight/ChaseLightGame.h"
#include "platform/input/PointerInput.h"

void ChaseEscape::Update() {
    if (game && platform::PointerInput::Of(GetEngine()).BackKeyPressedThisFrame()) game->closeThisGame();
}
