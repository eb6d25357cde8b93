// Layout at 1366 x 768 (origin at the centre): the menu button in the top-right corner, the menu as a
// full-height strip on the right edge, the leaving message and the password window in the middle.
#include "client/Scenes/LobbyMenus.h"

#include <cmath>
#include <string>

#include "SoundToggler.h"
#include "VibrationToggler.h"
#include "client/Scenes/Style.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

constexpr float kMenuWidth = 260;
const Color kInputFill = Color::FromBytes(244, 246, 250);
const Color kInputText = Color::FromBytes(20, 24, 40);
const Color kHint = Color::FromBytes(130, 138, 156);

int Px(float units) {
    return static_cast<int>(std::lround(units));
}

Image* Panel(Object* parent, std::string name, Vec2 size, Vec2 position, Color border = style::kPanelBorder) {
    return ui::CreateImage(parent, std::move(name), size, position,
                           SpriteShapes::RoundedRect(Px(size.x), Px(size.y), 18, style::kPanel, 3, border));
}

Button* MenuButton(Object* parent, std::string name, std::string label, Vec2 size, Vec2 position,
                   Color color) {
    ui::ButtonDef def(std::move(label));
    def.sprite = SpriteShapes::RoundedRect(Px(size.x), Px(size.y), 14, color);
    def.fontSize = style::kBodySize;
    def.bold = true;
    return ui::CreateButton(parent, std::move(name), size, position, def);
}

// Covers the whole screen in shade and takes every touch under it.
Image* Shade(Object* parent, std::string name) {
    Image* shade = ui::CreateImage(parent, std::move(name), style::kReference, {}, nullptr, style::kShade);
    ui::Stretch(shade->Rect());
    return shade;
}

InputField* PasswordInput(Object* parent, std::string name, std::string hint, Vec2 position) {
    const Vec2 size{440, 52};
    Image* frame = ui::CreateImage(
        parent, std::move(name), size, position,
        SpriteShapes::RoundedRect(Px(size.x), Px(size.y), 10, kInputFill, 2, style::kPanelBorder));
    const Vec2 inner{size.x - 28, size.y};
    Text* placeholder = ui::CreateText(&frame->GetObject(), "Placeholder", std::move(hint), style::kBodySize,
                                       inner, {}, kHint, TextAnchor::MiddleLeft);
    Text* text = ui::CreateText(&frame->GetObject(), "Text", "", style::kBodySize, inner, {}, kInputText,
                                TextAnchor::MiddleLeft);
    text->SetWrap(false);
    auto* input = frame->GetObject().AddComponent<InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    input->SetCharacterLimit(32);
    input->SetContentType(InputField::ContentType::Password);
    return input;
}

Toggle* MenuToggle(Object* parent, std::string name, std::string label, Vec2 position) {
    Object* row = ui::CreateElement(parent, std::move(name), {220, 44}, position);
    Image* box = ui::CreateImage(row, "Box", {36, 36}, {-92, 0},
                                 SpriteShapes::RoundedRect(36, 36, 8, kInputFill, 2, style::kPanelBorder));
    Image* mark = ui::CreateImage(&box->GetObject(), "Checkmark", {22, 22}, {},
                                  SpriteShapes::RoundedRect(22, 22, 5, style::kSuccess));
    auto* toggle = box->GetObject().AddComponent<Toggle>();
    toggle->SetCheckmark(mark);
    ui::CreateText(row, "Label", std::move(label), style::kBodySize, {170, 44}, {27, 0}, style::kText,
                   TextAnchor::MiddleLeft);
    return toggle;
}

Object* Spinner(Object* parent, std::string name, float diameter, Vec2 position) {
    Object* spinner = ui::CreateElement(parent, std::move(name), {diameter, diameter}, position);
    ui::CreateImage(spinner, "Track", {diameter, diameter}, {},
                    SpriteShapes::Ring(Px(diameter), 6, style::kPanelBorder));
    Image* arc = ui::CreateImage(spinner, "Arc", {diameter, diameter}, {},
                                 SpriteShapes::Ring(Px(diameter), 6, style::kAccent));
    arc->SetFillMethod(FillMethod::Radial360);
    arc->SetFillAmount(0.25f);
    auto* rect = &RectOf(*spinner);
    Tweens::To([rect] { return rect->Rotation(); }, [rect](float r) { rect->SetRotation(r); }, -360, 1.2,
               *rect)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    return spinner;
}

// Three bars: the usual sign of a menu.
Button* BuildMenuButton(Object* canvas) {
    Button* button = MenuButton(canvas, "MenuButton", "", {64, 56},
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
    Image* blocker = Shade(canvas, "SubMenuBlocker");
    blocker->GetObject().AddComponent<Button>()->AddClickListener(
        *menu, [menu](Button&) { menu->hideLobbySubMenu(); });
    blocker->GetObject().SetActive(false);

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
    Button* close = MenuButton(strip, "CloseButton", "X", {48, 48}, {90, 330}, style::kPanelBorder);
    close->AddClickListener(*menu, [menu](Button&) { menu->hideLobbySubMenu(); });

    SideMenu parts{&blocker->GetObject(), strip, nullptr, nullptr, nullptr};
    parts.password =
        MenuButton(strip, "PasswordButton", "Change Password", {220, 60}, {0, 230}, style::kButton);
    Toggle* sound = MenuToggle(strip, "SoundToggle", "Sound", {0, 140});
    Toggle* vibration = MenuToggle(strip, "VibrationToggle", "Vibration", {0, 80});
    parts.logout = MenuButton(strip, "LogoutButton", "Logout", {220, 60}, {0, -200}, style::kButton);
    parts.quit = MenuButton(strip, "QuitButton", "Quit", {220, 60}, {0, -280}, style::kDanger);
    strip->AddComponent<SoundToggler>()->soundToggle = sound;
    strip->AddComponent<VibrationToggler>()->vibrationToggle = vibration;

    menu->subMenuBlocker = parts.blocker;
    menu->subMenu = strip;
    menu->subMenuTransform = &rect;
    return parts;
}

// Shown while the session ends; it takes every touch so nothing else starts meanwhile.
Object* BuildLeavingPanel(Object* canvas, Text*& message) {
    Image* shade = Shade(canvas, "LogoutMsgPanel");
    Panel(&shade->GetObject(), "Panel", {560, 220}, {});
    message = ui::CreateText(&shade->GetObject(), "MsgTxt", "", style::kHeadingSize, {520, 60}, {0, 40},
                             style::kText);
    Spinner(&shade->GetObject(), "LoadingAnim", 56, {0, -45});
    shade->GetObject().SetActive(false);
    return &shade->GetObject();
}

Object* BuildPasswordWindow(Object* canvas, passwordChanger* changer) {
    Image* shade = Shade(canvas, "PasswordWindow");
    Object* window = &shade->GetObject();
    Panel(window, "Panel", {560, 500}, {}, style::kAccent);
    ui::CreateText(window, "Title", "Change Password", style::kHeadingSize, {480, 50}, {0, 205},
                   style::kAccent)
        ->SetBold(true);
    changer->oldPasswordTxt = PasswordInput(window, "OldPassword", "Current password", {0, 130});
    changer->newPasswordTxt = PasswordInput(window, "NewPassword", "New password", {0, 60});
    changer->confirmPasswordTxt = PasswordInput(window, "ConfirmPassword", "Confirm new password", {0, -10});
    Text* message =
        ui::CreateText(window, "PasswordMsgTxt", "", style::kBodySize, {480, 40}, {0, -70}, style::kAccent);
    changer->passwordMsgTxt = message;
    changer->changeBtn =
        MenuButton(window, "ChangeButton", "Change", {200, 60}, {-110, -150}, style::kSuccess);
    Button* close = MenuButton(window, "CloseButton", "Close", {200, 60}, {110, -150}, style::kPanelBorder);
    changer->loadingAnim = Spinner(window, "LoadingAnim", 44, {0, -215});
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
