// The lobby's side menu and what it opens, built over the lobby's canvas: the menu button, the blocker and
// the menu (change password, sound and vibration toggles, logout, quit), the leaving message shown while
// the session ends, and the password window. Wired to their components, which live on `holder`.
#pragma once

#include "Shell/lobbySubmenu.h"
#include "Shell/logout.h"
#include "Shell/passwordChanger.h"
#include "Shell/quitApp.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace scenes {

struct LobbyMenuParts {
    platform::Button* menuButton = nullptr;
    lobbySubmenu* submenu = nullptr;
    passwordChanger* password = nullptr;
    logout* logoutAction = nullptr;
    quitApp* quitAction = nullptr;
};

LobbyMenuParts BuildLobbyMenus(platform::Object* canvas, platform::Object* holder);

}  // namespace scenes
