// Layout of the login screen at 1366 x 768.
#include "client/Scenes/LoginScene.h"

#include "client/Scenes/Decorations.h"
#include "client/Scenes/ShellWidgets.h"
#include "client/Scenes/Style.h"
#include "login.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// Lays out the login screen and wires it to one login component, which holds pointers to the
// widgets it drives. BuildLoginScene makes the canvas, then the snow, the titles and the panel, so
// later elements draw over earlier ones. The component is added before the fields and buttons
// because each is stored in it or bound to it as it is made. Clicks go straight to its methods:
// log in, download the new build or quit. The download window is built last and hidden, ready to
// cover the rest.
Object* BuildDownloadWindow(Object* canvas, login* screen) {
    Object* window = widgets::Overlay(canvas, "DownloadWindow");
    Object* panel =
        &widgets::Panel(window, "Panel", {620, 300}, {0, 0}, style::kPanel, style::kAccent)->GetObject();
    ui::CreateText(panel, "Title", "A new version is available", style::kHeadingSize, {580, 50}, {0, 95},
                   style::kAccent)
        ->SetBold(true);
    ui::CreateText(panel, "Message", "Download the new build to keep playing.", style::kBodySize, {560, 60},
                   {0, 30}, style::kText);
    screen->downloadBtn =
        widgets::Button(panel, "DownloadButton", "Download", {220, 60}, {-125, -80}, style::kSuccess);
    screen->downloadBtn->AddClickListener(*screen, [screen](Button&) { screen->DownloadNewBuild(); });
    Button* quit = widgets::Button(panel, "QuitButton", "Quit", {220, 60}, {125, -80}, style::kDanger);
    quit->AddClickListener(*screen, [screen](Button&) { screen->CloseApplication(); });
    // Both listeners are already attached, so making the window active is all it takes to put it
    // to use.
    window->SetActive(false);
    return window;
}

}  // namespace

void BuildLoginScene(Scene& scene) {
    Object* canvas = widgets::ScreenCanvas(scene);
    Object* snow = BuildSnowFall(canvas);
    ui::CreateText(canvas, "Title", "Amusement Games", 52, {900, 70}, {0, 320}, style::kAccent)
        ->SetBold(true);
    ui::CreateText(canvas, "Subtitle", "for amusement only", style::kBodySize, {900, 36}, {0, 272},
                   style::kMutedText);

    Object* panel =
        &widgets::Panel(canvas, "LoginPanel", {560, 430}, {0, -40}, style::kPanel, style::kPanelBorder)
             ->GetObject();
    ui::CreateText(panel, "Heading", "Log in", style::kHeadingSize, {480, 44}, {0, 175}, style::kText)
        ->SetBold(true);

    Object* holder = scene.CreateObject("Login", canvas);
    // The component sits on an empty holder of its own, and must exist before the click handlers
    // below capture its pointer.
    auto* screen = holder->AddComponent<login>();
    ui::CreateText(panel, "NameCaption", "User name", style::kSmallSize, {460, 24}, {0, 128},
                   style::kMutedText, TextAnchor::MiddleLeft);
    screen->playerNameInput =
        widgets::Input(panel, "PlayerNameInput", "Enter your user name", 460, {0, 94}, false);
    ui::CreateText(panel, "PasswordCaption", "Password", style::kSmallSize, {460, 24}, {0, 46},
                   style::kMutedText, TextAnchor::MiddleLeft);
    // The last argument masks the typed text; the name field above passes false.
    screen->passwordInput = widgets::Input(panel, "PasswordInput", "Enter your password", 460, {0, 12}, true);
    screen->rememberToggleBtn = widgets::LabelledToggle(panel, "RememberToggle", "Remember me", {-100, -48});
    screen->loginBtn = widgets::Button(panel, "LoginButton", "Login", {460, 62}, {0, -114}, style::kButton);
    screen->loginBtn->AddClickListener(*screen, [screen](Button&) { screen->OnLoginClick(); });
    // Between the button and the panel's lower edge; a long message from the server wraps and shrinks to fit.
    screen->msgText =
        ui::CreateText(panel, "MsgText", "", style::kBodySize, {520, 62}, {0, -181}, style::kDanger);
    // The box spans y -150 to -212, between the button's lower edge at -145 and the panel's at
    // -215, so longer text has to shrink.
    screen->msgText->SetBestFit(style::kMessageFloor);
    screen->loadingAnim = widgets::Spinner(panel, "LoadingAnim", 44, {190, -48});

    // Seasonal decorations the configuration switches on: the snow behind everything, a cap on the
    // panel's corner.
    screen->snowEffect = snow;
    // The panel's upper left corner is at (-280, 215), so the cap's centre lies just inside it.
    screen->xmasCap = BuildSeasonalCap(panel, {-238, 206}, 96);
    screen->downloadWindow = BuildDownloadWindow(canvas, screen);
}

}  // namespace scenes
