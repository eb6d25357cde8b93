// Layout of the lobby at 1366 x 768. The buttons' lobby codes are this scene's settings: eleven games carry
// the codes on offer, the other six codes of their own that are not offered yet, so they stay hidden.
#include "client/Scenes/LobbyScene.h"

#include <array>

#include "DynamicCanvasScaler.h"
#include "KeepAwake.h"
#include "SmartGameLoaderClass.h"
#include "TakeGameLoaderClass.h"
#include "bulletinBoard.h"
#include "client/Scenes/ShellServices.h"
#include "client/Scenes/ShellWidgets.h"
#include "client/Scenes/Style.h"
#include "escapePress.h"
#include "lobby.h"
#include "lobbyGameButton.h"
#include "platform/core/Scene.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

enum class Family { Take, Spin, Socket };

struct GameTile {
    const char* button;
    const char* label;  // two short lines, so seventeen tiles fit the row
    const char* lobbyCode;
    Family family;
};

constexpr std::array<GameTile, 17> kTiles{{
    {"Btn_zeduruzedar2", "Zeduru-\nzedar\nAmerican", "FUNR2", Family::Take},
    {"Btn_zeduruzedar1", "Zeduru-\nzedar\nEuropean", "FUNR1", Family::Take},
    {"Btn_roruzoZad", "Roruzo\nZad", "TPLFN", Family::Take},
    {"Btn_diziraviro", "Dizir\nAviro", "TIZRA", Family::Take},
    {"Btn_zereduza", "Zere-\nduza", "ZRDZ", Family::Take},
    {"Btn_veradiverGreen", "Ver\nAdiver\nGreen", "FUNG", Family::Take},
    {"Btn_veradiverYellow", "Ver\nAdiver\nYellow", "FUNY", Family::Take},
    {"Btn_rouletteSpin", "Roulette\nSpin", "RLTSPIN", Family::Spin},
    {"Btn_zadu2vadUdo", "Zadu-2-\nVad Udo", "D2UZIR", Family::Spin},
    {"Btn_andarBahar", "Andar\nBahar", "ABT", Family::Socket},
    {"Btn_greenRoulette", "Green\nRoulette", "RLTG", Family::Socket},
    {"Btn_blueRoulette", "Blue\nRoulette", "RLTB", Family::Socket},
    {"Btn_zarizeRuzuve", "Zarize\nRuzuve", "DCT", Family::Socket},
    {"Btn_razu2zuzTimer", "Razu-2-\nZuz\nTimer", "S2WT", Family::Socket},
    {"Btn_ridezIredoTimer", "Ridez\nIredo", "RIDEZ", Family::Socket},
    {"Btn_radizOvozeTimer", "Radiz\nOvoze", "RADIZ", Family::Socket},
    {"Btn_vovevEzar1", "Vovev\nEzar", "VOVEV", Family::Socket},
}};

constexpr Vec2 kTileSize{76, 190};

Color FamilyColour(Family family) {
    switch (family) {
        case Family::Take:
            return style::kButton;
        case Family::Spin:
            return Color::FromBytes(150, 82, 196);
        case Family::Socket:
            return Color::FromBytes(22, 138, 128);
    }
    return style::kButton;
}

Button* BuildTile(Object* row, const GameTile& tile) {
    const Color colour = FamilyColour(tile.family);
    ui::ButtonDef def;
    def.sprite = SpriteShapes::RoundedRect(76, 190, 12, colour, 2, style::kAccent.WithAlpha(0.7f));
    Button* button = ui::CreateButton(row, tile.button, kTileSize, {}, def);
    ui::CreateImage(&button->GetObject(), "Badge", {54, 54}, {0, 52},
                    SpriteShapes::Circle(54, style::kAccent))
        ->SetRaycastTarget(false);
    ui::CreateText(&button->GetObject(), "Initial", std::string(1, tile.label[0]), 30, {54, 54}, {0, 52},
                   style::kBlack)
        ->SetBold(true);
    Text* name =
        ui::CreateText(&button->GetObject(), "Name", tile.label, 13, {74, 90}, {0, -38}, style::kText);
    name->SetBold(true);
    name->SetWrap(false);
    button->GetObject().AddComponent<lobbyGameButton>()->gameCode = tile.lobbyCode;
    return button;
}

void BuildTopBar(Object* canvas, lobby* screen) {
    Image* bar = ui::CreateImage(canvas, "TopBar", {1366, 84}, {0, 342}, nullptr, style::kPanel);
    Object* top = &bar->GetObject();
    ui::CreateText(top, "PlayerCaption", "PLAYER", style::kSmallSize, {400, 22}, {-460, 18},
                   style::kMutedText, TextAnchor::MiddleLeft);
    screen->playerNameTxt = ui::CreateText(top, "PlayerNameTxt", "", style::kHeadingSize, {400, 38},
                                           {-460, -12}, style::kText, TextAnchor::MiddleLeft);
    ui::CreateText(top, "Brand", "Amusement Games", style::kHeadingSize, {420, 40}, {0, 0}, style::kAccent)
        ->SetBold(true);
    ui::CreateText(top, "BalanceCaption", "BALANCE", style::kSmallSize, {400, 22}, {460, 18},
                   style::kMutedText, TextAnchor::MiddleRight);
    screen->playerBalanceTxt = ui::CreateText(top, "PlayerBalanceTxt", "", style::kHeadingSize, {400, 38},
                                              {460, -12}, style::kAccent, TextAnchor::MiddleRight);
    screen->goldFlow =
        &ui::CreateImage(canvas, "GoldFlow", {1366, 4}, {0, 298}, nullptr, style::kAccent)->GetObject();
}

void BuildBulletin(Object* canvas, lobby* screen) {
    Image* band = ui::CreateImage(canvas, "BulletinboardPanel", {1366, 44}, {0, 272}, nullptr,
                                  Color::FromBytes(26, 34, 54));
    screen->bulletinboardPanel = &band->GetObject();
    auto* board = band->GetObject().AddComponent<bulletinBoard>();
    board->bulletinText = ui::CreateText(&band->GetObject(), "BulletinText", "", style::kBodySize, {1300, 40},
                                         {}, style::kText);
    screen->adminMessageBoard = board;
}

// One picture per weekday, Monday first: a poster with the day's name.
void BuildModels(Object* canvas, lobby* screen) {
    static constexpr std::array<const char*, 7> kDays{"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                                      "FRIDAY", "SATURDAY", "SUNDAY"};
    static constexpr std::array<std::array<int, 3>, 7> kTones{{{170, 52, 98},
                                                               {52, 98, 170},
                                                               {40, 140, 96},
                                                               {176, 110, 30},
                                                               {120, 60, 170},
                                                               {30, 130, 160},
                                                               {186, 60, 52}}};
    Object* container = ui::CreateElement(canvas, "ModelContainer", {520, 170}, {0, 150});
    screen->ModelContainer = container;
    for (size_t i = 0; i < kDays.size(); ++i) {
        Color tone = Color::FromBytes(kTones[i][0], kTones[i][1], kTones[i][2]);
        Image* poster = widgets::Panel(container, std::string("Girl") + std::to_string(i), {520, 170}, {},
                                       tone, style::kAccent);
        ui::CreateText(&poster->GetObject(), "Day", kDays[i], 44, {500, 60}, {0, 24}, style::kText)
            ->SetBold(true);
        ui::CreateText(&poster->GetObject(), "Line", "today's lucky table", style::kBodySize, {500, 34},
                       {0, -34}, style::kAccent);
        poster->GetObject().SetActive(false);
        screen->Girls.emplace_back(&poster->GetObject());
    }
}

Object* BuildGameRow(Object* canvas, lobby* screen) {
    Object* content = ui::CreateElement(canvas, "LobbyContent", {1366, kTileSize.y}, {0, -90});
    auto* layout = content->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(3);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    for (const GameTile& tile : kTiles) screen->totalGameButtonsArray.emplace_back(BuildTile(content, tile));
    return content;
}

void BuildLoadingWindow(Object* canvas, lobby* screen) {
    Object* window = widgets::Overlay(canvas, "LoadingWindow");
    Object* panel =
        &widgets::Panel(window, "Panel", {460, 200}, {}, style::kPanel, style::kPanelBorder)->GetObject();
    screen->loadingAnim = widgets::Spinner(panel, "LoadingAnim", 64, {0, 30});
    screen->loaderMsgTxt =
        ui::CreateText(panel, "LoaderMsgTxt", "", style::kBodySize, {420, 40}, {0, -50}, style::kText);
    screen->loadingWindow = window;
}

}  // namespace

void BuildLobbyScene(Scene& scene) {
    EnsureShellServices(scene);
    Object* canvas = ui::CreateCanvas(scene);
    canvas->AddComponent<DynamicCanvasScaler>();
    canvas->AddComponent<KeepAwake>();
    canvas->AddComponent<escapePress>();
    ui::Stretch(
        ui::CreateImage(canvas, "Background", style::kReference, {}, nullptr, style::kBackground)->Rect());

    Object* holder = scene.CreateObject("Lobby", canvas);
    auto* screen = holder->AddComponent<lobby>();
    BuildTopBar(canvas, screen);
    BuildBulletin(canvas, screen);
    BuildModels(canvas, screen);
    screen->lobbyContent = BuildGameRow(canvas, screen);
    screen->responseMsgTxt = ui::CreateText(canvas, "ResponseMsgTxt", "", style::kHeadingSize, {1200, 50},
                                            {0, -250}, style::kAccent);
    ui::CreateText(canvas, "Footer", "for amusement only", style::kSmallSize, {900, 30}, {0, -360},
                   style::kMutedText);

    auto* take = holder->AddComponent<TakeGameLoaderClass>();
    auto* smart = holder->AddComponent<SmartGameLoaderClass>();
    take->responseTxt = smart->responseTxt = screen->responseMsgTxt;
    take->lobbyClass = smart->lobbyClass = screen;
    screen->takegameloader = take;
    screen->smartgameloader = smart;
    BuildLoadingWindow(canvas, screen);
}

}  // namespace scenes
