// Back key: lobby.
#include "Shell/escapetolobby.h"

#include "Shell/gotoLobby.h"
#include "platform/input/PointerInput.h"

void escapetolobby::Update() {
    if (platform::PointerInput::Of(GetEngine()).BackKeyPressedThisFrame())
        gotoLobby::StopSoundAndLoadLobby(GetEngine());
}
