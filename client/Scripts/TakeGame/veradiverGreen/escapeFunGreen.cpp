// Back key: the game's way out.
#include "TakeGame/veradiverGreen/escapeFunGreen.h"

#include "TakeGame/veradiverGreen/veradiverGreen.h"
#include "platform/input/PointerInput.h"

// Checks for the back key every frame and hands the press to closeThisGame, if a game is set.
void escapeFunGreen::Update() {
    if (veradiverGreenClass && platform::PointerInput::Of(GetEngine()).BackKeyPressedThisFrame())
        veradiverGreenClass->closeThisGame();
}
