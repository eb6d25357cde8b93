// Back key: lobby.
#include "Shell/escapetolobby.h"

#include "platform/input/PointerInput.h"

// Polls the back key each frame and hands the press to moveToLobbyScene.
void escapetolobby::Update() {
    if (gotoLobbyClass && platform::PointerInput::Of(GetEngine()).BackKeyPressedThisFrame())
        gotoLobbyClass->moveToLobbyScene();
}
