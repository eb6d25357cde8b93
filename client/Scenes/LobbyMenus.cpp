// Layout at 1366 x 768 (origin at the centre): the menu button in the top-right corner, the menu as a
// full-height strip on the right edge, the leaving message and the password window in the middle.
#include "client/Scenes/LobbyMenus.h"

#include "SoundToggler.h"
#include "VibrationToggler.h"
#include "client/Scenes/ShellWidgets.h"
#include "client/Scenes/Style.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

constexpr float kMenuWidth = 260;
const widgets::ToggleSizes kMenuToggle{{220, 44}, 36, 8, 22, 5, 170};

// Three bars: the usual sign of a menu.
Button* BuildMenuButton(Object* canvas) {
    Button* button =
        widgets::Button(canvas, "MenuButton", "", {64, 56},
                        {style::kReference.x / 2 - 52, style::kReference.y / 2 - 46}, style::kButton);
    for (int i = 0; i < 3; ++i)
        ui::CreateImage(&button->GetObject(), "Bar", {34, 5}, {0, 11.0f - 11.0f * static_cast<float>(i)},
                        SpriteShapes::RoundedRect(34, 5, 2, style::kButtonText));
    return button;
}

struct SideMenu {
    Object* blocker;
    Object* strip;
    Button* password;
    Button* logout;
    Button* quit;
};

// A full-height strip on the right edge over a blocker; touching the blocker beside it closes it.
SideMenu BuildSideMenu(Object* canvas, lobbySubmenu* menu) {
    Object* blocker = widgets::Overlay(canvas, "SubMenuBlocker");
    blocker->AddComponent<Button>()->AddClickListener(*menu, [menu](Button&) { menu->hideLobbySubMenu(); });
    blocker->SetActive(false);

    // Built hidden, so the toggles wake with their references set and show the current state.
    Object* strip = ui::CreateElement(canvas, "SubMenu", {kMenuWidth, style::kReference.y});
    strip->SetActive(false);
    auto& rect = RectOf(*strip);
    rect.SetAnchors({1, 0}, {1, 1});
    rect.SetPivot({1, 0.5f});
    rect.SetSizeDelta({kMenuWidth, 0});
    rect.SetAnchoredPosition({0, 0});
    ui::Stretch(
        ui::CreateImage(strip, "Background", {kMenuWidth, style::kReference.y}, {}, nullptr, style::kPanel)
            ->Rect());
    ui::CreateImage(strip, "Edge", {3, style::kReference.y}, {-kMenuWidth / 2, 0}, nullptr,
                    style::kPanelBorder);
    ui::CreateText(strip, "Title", "Menu", style::kHeadingSize, {160, 50}, {-30, 330}, style::kAccent)
        ->SetBold(true);
    Button* close = widgets::Button(strip, "CloseButton", "X", {48, 48}, {90, 330}, style::kPanelBorder);
    close->AddClickListener(*menu, [menu](Button&) { menu->hideLobbySubMenu(); });

    SideMenu parts{blocker, strip, nullptr, nullptr, nullptr};
    parts.password =
        widgets::Button(strip, "PasswordButton", "Change Password", {220, 60}, {0, 230}, style::kButton);
    Toggle* sound = widgets::LabelledToggle(strip, "SoundToggle", "Sound", {0, 140}, kMenuToggle);
    Toggle* vibration = widgets::LabelledToggle(strip, "VibrationToggle", "Vibration", {0, 80}, kMenuToggle);
    parts.logout = widgets::Button(strip, "LogoutButton", "Logout", {220, 60}, {0, -200}, style::kButton);
    parts.quit = widgets::Button(strip, "QuitButton", "Quit", {220, 60}, {0, -280}, style::kDanger);
    strip->AddComponent<SoundToggler>()->soundToggle = sound;
    strip->AddComponent<VibrationToggler>()->vibrationToggle = vibration;

    menu->subMenuBlocker = parts.blocker;
    menu->subMenu = strip;
    menu->subMenuTransform = &rect;
    return parts;
}

// Shown while the session ends; it takes every touch so nothing else starts meanwhile.
Object* BuildLeavingPanel(Object* canvas, Text*& message) {
    Object* shade = widgets::Overlay(canvas, "LogoutMsgPanel");
    widgets::Panel(shade, "Panel", {560, 220}, {}, style::kPanel, style::kPanelBorder);
    message = ui::CreateText(shade, "MsgTxt", "", style::kHeadingSize, {520, 60}, {0, 40}, style::kText);
    widgets::Spinner(shade, "LoadingAnim", 56, {0, -45});
    shade->SetActive(false);
    return shade;
}

Object* BuildPasswordWindow(Object* canvas, passwordChanger* changer) {
    Object* window = widgets::Overlay(canvas, "PasswordWindow");
    widgets::Panel(window, "Panel", {560, 500}, {}, style::kPanel, style::kAccent);
    ui::CreateText(window, "Title", "Change Password", style::kHeadingSize, {480, 50}, {0, 205},
                   style::kAccent)
        ->SetBold(true);
    changer->oldPasswordTxt = widgets::Input(window, "OldPassword", "Current password", 440, {0, 130}, true);
    changer->newPasswordTxt = widgets::Input(window, "NewPassword", "New password", 440, {0, 60}, true);
    changer->confirmPasswordTxt =
        widgets::Input(window, "ConfirmPassword", "Confirm new password", 440, {0, -10}, true);
    // Between the last input and the buttons; the server's message wraps and shrinks to fit.
    Text* message =
        ui::CreateText(window, "PasswordMsgTxt", "", style::kBodySize, {480, 76}, {0, -78}, style::kAccent);
    message->SetBestFit(style::kMessageFloor);
    changer->passwordMsgTxt = message;
    changer->changeBtn =
        widgets::Button(window, "ChangeButton", "Change", {200, 60}, {-110, -150}, style::kSuccess);
    Button* close =
        widgets::Button(window, "CloseButton", "Close", {200, 60}, {110, -150}, style::kPanelBorder);
    changer->loadingAnim = widgets::Spinner(window, "LoadingAnim", 44, {0, -215});
    changer->passwordWindow = window;

    changer->changeBtn->AddClickListener(*changer, [changer](Button&) { changer->passwordChangeFunction(); });
    close->AddClickListener(*changer, [changer](Button&) { changer->ClosePasswordWindow(); });
    window->SetActive(false);
    return window;
}

}  // namespace

// Sibling order is draw order: the menu button stays reachable over the password window (opening the menu
// closes the window), the open menu's blocker covers the button, and the leaving message covers all.
LobbyMenuParts BuildLobbyMenus(Object* canvas, Object* holder) {
    LobbyMenuParts parts;
    parts.submenu = holder->AddComponent<lobbySubmenu>();
    parts.password = holder->AddComponent<passwordChanger>();
    parts.logoutAction = holder->AddComponent<logout>();
    parts.quitAction = holder->AddComponent<quitApp>();
    lobbySubmenu* menu = parts.submenu;
    passwordChanger* changer = parts.password;

    menu->passwordWindow = BuildPasswordWindow(canvas, changer);
    menu->passwordChangerClass = changer;
    parts.menuButton = BuildMenuButton(canvas);
    parts.menuButton->AddClickListener(*menu, [menu](Button&) { menu->showLobbySubMenu(); });
    SideMenu side = BuildSideMenu(canvas, menu);
    changer->subMenuBlocker = side.blocker;
    changer->subMenu = side.strip;
    side.password->AddClickListener(*changer, [changer](Button&) { changer->showPasswordWindow(); });

    Text* leavingMessage = nullptr;
    Object* leaving = BuildLeavingPanel(canvas, leavingMessage);
    for (SessionExit* exit :
         {static_cast<SessionExit*>(parts.logoutAction), static_cast<SessionExit*>(parts.quitAction)}) {
        exit->subMenuBlocker = side.blocker;
        exit->submenu = side.strip;
        exit->logoutMsgPanel = leaving;
        exit->msgTxt = leavingMessage;
    }
    side.logout->AddClickListener(*parts.logoutAction,
                                  [exit = parts.logoutAction](Button&) { exit->PlayerLogout(); });
    side.quit->AddClickListener(*parts.quitAction,
                                [exit = parts.quitAction](Button&) { exit->PlayerLogout(); });
    return parts;
}

}  // namespace scenes
