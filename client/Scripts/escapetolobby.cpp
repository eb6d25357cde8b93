// Back key: lobby.
#include "escapetolobby.h"

#include "platform/input/PointerInput.h"

// Polls the back key each frame and, when a gotoLobby is linked, calls its moveToLobbyScene.
void escapetolobby::Update() {
    if (gotoLobbyClass && platform::PointerInput::Of(GetEngine()).BackKeyPressedThisFrame())
        gotoLobbyClass->moveToLobbyScene();
}
