// Opening and closing the side menu.
#include "Shell/lobbySubmenu.h"

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

// Opens the side menu with a slide to its resting place and closes it by deactivating it. Start
// has to read that place before the first opening, because showLobbySubMenu moves the menu to
// kSlideFromX and uses subMenuPos as the target.
void lobbySubmenu::Start() {
    if (subMenuTransform) subMenuPos = subMenuTransform->AnchoredPosition();
    if (subMenu) subMenu->SetActive(false);
}

void lobbySubmenu::showLobbySubMenu() {
    if (passwordWindow && passwordWindow->ActiveSelf() && passwordChangerClass)
        passwordChangerClass->ClosePasswordWindow();
    if (subMenuBlocker) subMenuBlocker->SetActive(true);
    if (subMenu) subMenu->SetActive(true);
    if (!subMenuTransform) return;
    // Ends a slide left over from an earlier opening, which would otherwise move the menu along
    // with the new one.
    platform::Tweens::KillTweensOf(*subMenuTransform);
    subMenuTransform->SetAnchoredPosition({kSlideFromX, subMenuPos.y});
    platform::Tweens::MoveAnchored(*subMenuTransform, subMenuPos, kSlideSeconds);
}

void lobbySubmenu::hideLobbySubMenu() {
    if (subMenuBlocker) subMenuBlocker->SetActive(false);
    if (subMenu) subMenu->SetActive(false);
}
