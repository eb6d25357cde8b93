// Layout of the lobby at 1366 x 768: the top bar with the side menu's button, the bulletin, the model
// picture with its switch, the paged game row and the loading window. The game tiles, their labels and
// lobby codes come from the game catalogue: eleven games carry the codes on offer, the other six codes of
// their own that are not offered yet, so they stay hidden.
#include "client/Scenes/LobbyScene.h"

#include <array>

#include "Shell/GameCatalogue.h"
#include "Shell/LoginStorage.h"
#include "Shell/SmartGameLoaderClass.h"
#include "Shell/TakeGameLoaderClass.h"
#include "Shell/bulletinBoard.h"
#include "Shell/escapePress.h"
#include "Shell/lobby.h"
#include "Shell/lobbyGameButton.h"
#include "Shell/modelsChange.h"
#include "client/Art/LobbyArt.h"
#include "client/Scenes/Decorations.h"
#include "client/Scenes/LobbyGameRow.h"
#include "client/Scenes/LobbyMenus.h"
#include "client/Scenes/ShellWidgets.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// Four tiles fill the row's view with its padding and spacing.
constexpr Vec2 kTileSize{196, 226};

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// newly added family. Take and None share the plain button colour.
Color FamilyColour(GameFamily family) {
    switch (family) {
        case GameFamily::Spin:
            return Color::FromBytes(150, 82, 196);
        case GameFamily::Socket:
            return Color::FromBytes(22, 138, 128);
        case GameFamily::Take:
        case GameFamily::None:
            break;
    }
    return style::kButton;
}

// The label must not be empty, since its first character becomes the badge's initial; BuildGames
// skips such rows before calling. The tile is placed at no particular position because the row's
// layout group arranges it.
Button* BuildTile(Object* row, const GameRow& game) {
    const LobbyEntry& tile = game.lobby;
    const Color colour = FamilyColour(game.family);
    ui::ButtonDef def;
    // The sprite is drawn at the same 196 x 226 as kTileSize; change both together, or the corners
    // and border get stretched.
    def.sprite = SpriteShapes::RoundedRect(196, 226, 18, colour, 3, style::kAccent.WithAlpha(0.8f));
    Button* button = ui::CreateButton(row, tile.button, kTileSize, {}, def);
    // The badge ignores touches so that they reach the button beneath. It spans y from 10 to 94,
    // and the name's box below spans -97 to -7, so the two don't overlap inside the tile's half
    // height of 113.
    ui::CreateImage(&button->GetObject(), "Badge", {84, 84}, {0, 52},
                    SpriteShapes::Circle(84, style::kAccent))
        ->SetRaycastTarget(false);
    ui::CreateText(&button->GetObject(), "Initial", std::string(1, tile.label[0]), 46, {84, 84}, {0, 52},
                   style::kBlack)
        ->SetBold(true);
    Text* name = ui::CreateText(&button->GetObject(), "Name", tile.label, style::kBodySize, {184, 90},
                                {0, -52}, style::kText);
    name->SetBold(true);
    // Without wrapping, a label breaks only at line breaks in its own text, never in the middle of
    // a name because the tile is narrow.
    name->SetWrap(false);
    button->GetObject().AddComponent<lobbyGameButton>()->gameCode = tile.lobbyCode;
    return button;
}

// Centred at 342 and 84 high, the bar reaches from 300 to 384, the top edge of the 768-high
// layout. The texts are its children, so their positions count from the bar's centre.
void BuildTopBar(Object* canvas, lobby* screen) {
    Image* bar = ui::CreateImage(canvas, "TopBar", {1366, 84}, {0, 342}, nullptr, style::kPanel);
    Object* top = &bar->GetObject();
    ui::CreateText(top, "PlayerCaption", "PLAYER", style::kSmallSize, {400, 22}, {-460, 18},
                   style::kMutedText, TextAnchor::MiddleLeft);
    screen->playerNameTxt = ui::CreateText(top, "PlayerNameTxt", "", style::kHeadingSize, {400, 38},
                                           {-460, -12}, style::kText, TextAnchor::MiddleLeft);
    ui::CreateText(top, "Brand", "Amusement Games", style::kHeadingSize, {420, 40}, {0, 0}, style::kAccent)
        ->SetBold(true);
    // Right-aligned short of the menu button in the corner.
    ui::CreateText(top, "BalanceCaption", "BALANCE", style::kSmallSize, {400, 22}, {375, 18},
                   style::kMutedText, TextAnchor::MiddleRight);
    // The box ends at 375 + 200 = 575, and the menu button's left edge is at 631 - 32 = 599, so
    // even a long balance, which grows to the left, keeps 24 units away from it.
    screen->playerBalanceTxt = ui::CreateText(top, "PlayerBalanceTxt", "", style::kHeadingSize, {400, 38},
                                              {375, -12}, style::kAccent, TextAnchor::MiddleRight);
}

// The lobby gets the band and the board separately: the band to show or hide as a whole, the board
// for its text. The band spans y from 250 to 294, just under the top bar.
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
    // Read with the same index as kDays, so the two arrays must keep the same length and order.
    static constexpr std::array<std::array<int, 3>, 7> kTones{{{170, 52, 98},
                                                               {52, 98, 170},
                                                               {40, 140, 96},
                                                               {176, 110, 30},
                                                               {120, 60, 170},
                                                               {30, 130, 160},
                                                               {186, 60, 52}}};
    // Spans y from 65 to 235, between the bulletin's lower edge at 250 and the game row's upper
    // edge at 28.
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
        // All seven posters start hidden, so no picture shows until one is switched on. Their
        // order in Girls is the weekday order, with Monday at index 0.
        poster->GetObject().SetActive(false);
        screen->Girls.emplace_back(&poster->GetObject());
    }
    auto* switcher = container->AddComponent<modelsChange>();
    // Assigned after the loop, when the list holds all seven posters.
    switcher->Models = screen->Girls;
    ui::ButtonDef def;
    def.sprite = art::Chevron(48, true, style::kAccent);
    // At x = 300 the button lies outside the posters, which end at 260, so it covers none of them.
    // It is still a child of the container and disappears with it.
    Button* next = ui::CreateButton(container, "ModelsChangeButton", {48, 48}, {300, 0}, def);
    next->AddClickListener(*switcher, [switcher](Button&) { switcher->changeModels(); });
}

// Returns the row's view, which the lobby keeps as its content. The arrows lie outside that view.
Object* BuildGames(Object* canvas, lobby* screen, RowPaging paging) {
    GameRowDef def;
    def.position = {0, -92};
    def.paging = paging;
    GameRowParts row = BuildGameRow(canvas, def);
    for (const GameRow& game : GameCatalogue::Games().Rows()) {
        // A catalogue row without a label gets no tile. This also protects BuildTile, which reads
        // the label's first character.
        if (game.lobby.label.empty()) continue;
        Button* button = BuildTile(row.content, game);
        // Tiles are added in catalogue order, which is also their order in the row. Games that are
        // not on offer are included here; this loop does not filter by lobby code.
        screen->totalGameButtonsArray.emplace_back(button);
        // The zoom exists only under CentreZoom. Its items must be the same buttons as those in
        // the row, since a button left out of the list would not be scaled.
        if (row.zoom) row.zoom->items.emplace_back(&RectOf(button->GetObject()));
    }
    return row.view;
}

// Unlike the side menu's overlays, this window is not switched off at the end of its builder. The
// spinner and the message are children of the panel, so their positions count from its centre.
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
    BuildLobbySceneWithPaging(scene, RowPaging::Viewport);
}

// Siblings draw in the order they are created, so the order of these calls matters: the gold flow
// comes first and stays behind everything, then the lobby's own parts, then the menus, then the
// loading window. The lobby, the two game loaders and the menu components all live on the one
// holder.
void BuildLobbySceneWithPaging(Scene& scene, RowPaging paging) {
    // The canvas must come with an escapePress component, because the quit action is attached to
    // it further down without a null check.
    Object* canvas = widgets::ScreenCanvas(scene);

    Object* holder = scene.CreateObject("Lobby", canvas);
    auto* screen = holder->AddComponent<lobby>();
    screen->goldFlow = BuildGoldFlow(canvas);
    BuildTopBar(canvas, screen);
    BuildBulletin(canvas, screen);
    BuildModels(canvas, screen);
    screen->lobbyContent = BuildGames(canvas, screen, paging);
    // Between the game row and the footer; an entry refusal's message from the server wraps and shrinks.
    screen->responseMsgTxt = ui::CreateText(canvas, "ResponseMsgTxt", "", style::kHeadingSize, {1200, 96},
                                            {0, -270}, style::kAccent);
    // The box spans y from -318 to -222, clear of the row's lower edge at -212 and the footer's
    // upper edge at -345. Best fit keeps a long message inside it.
    screen->responseMsgTxt->SetBestFit(style::kMessageFloor);
    ui::CreateText(canvas, "Footer", "for amusement only", style::kSmallSize, {900, 30}, {0, -360},
                   style::kMutedText);

    auto* take = holder->AddComponent<TakeGameLoaderClass>();
    auto* smart = holder->AddComponent<SmartGameLoaderClass>();
    // Both loaders and the lobby write to the same text, so a newer message replaces the one
    // before, whichever of them set it.
    take->responseTxt = smart->responseTxt = screen->responseMsgTxt;
    screen->takegameloader = take;
    screen->smartgameloader = smart;

    // Called after the lobby's own content so that the menu, its blocker and its windows draw over
    // the tiles and take touches first. The returned parts are needed below for the back key and
    // the password storage.
    LobbyMenuParts menus = BuildLobbyMenus(canvas, holder);
    // The back key closes the client as the quit without a request does.
    canvas->GetComponent<escapePress>()->quitAppClass = menus.quitAction;
    // A changed password reaches the remembered login, so the next start does not send a stale one.
    menus.password->preferences = &LoginStorage::Preferences();
    menus.password->secrets = &LoginStorage::Secrets();
    // Last, so it covers the menu button while the details load.
    BuildLoadingWindow(canvas, screen);
}

}  // namespace scenes
