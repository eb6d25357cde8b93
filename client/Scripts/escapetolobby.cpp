// Back key: lobby.
#include "escapetolobby.h"

#include "gotoLobby.h"
#include "platform/input/PointerInput.h"

void escapetolobby::Update() {
    if (platform::PointerInput::Of(GetEngine()).BackKeyPressedThisFrame())
        gotoLobby::StopSoundAndLoadLobby(GetEngine());
}
