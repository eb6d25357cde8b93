// Layout at 1366 x 768: the wheel on the left over the history strip, the table on the right with the
// chips under it, the figures across the top and the buttons along the bottom. In the betting layout
// the wheel steps aside and the table and chips take the middle of the screen.
#include "client/Scenes/AmericanFunRltScene.h"

#include <array>
#include <string>

#include "AmericanFunRlt/AmericanFnrltDiamondAnim.h"
#include "AmericanFunRlt/AmericanFunRlt.h"
#include "AmericanFunRlt/AmericanFunRltBetPos.h"
#include "AmericanFunRlt/AmericanFunRltCoinButton.h"
#include "AmericanFunRlt/AmericanFunRltCoinSelectionManager.h"
#include "AmericanFunRlt/AmericanFunRltHistoryBox.h"
#include "AmericanFunRlt/AmericanFunRltWinManager.h"
#include "AmericanFunRlt/BetLayoutController.h"
#include "AmericanFunRlt/RouletteControllerAmerican.h"
#include "BonusPopupAnimator.h"
#include "DynamicCanvasScaler.h"
#include "TakeGame/gameCounterUpdate.h"
#include "client/Art/ChipArt.h"
#include "client/Art/RouletteWheelArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteTableView.h"
#include "client/Scenes/ShellServices.h"
#include "client/Scenes/Style.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

constexpr std::array<int, 8> kChipValues{1, 5, 10, 50, 100, 500, 1000, 0};
constexpr float kChipSize = 62;
constexpr Vec2 kTablePos{250, 95};
constexpr Vec2 kZoomedTablePos{80, 95};
constexpr Vec2 kWheelPos{-478, 150};
constexpr float kWheelSize = 320;
constexpr size_t kHistoryCells = 10;
constexpr Vec2 kControlSize{150, 54};

// The popup floats over the table while betting is open, so it must not take the table's touches.
void LetTouchesThrough(Object& object) {
    if (auto* image = object.GetComponent<Image>()) image->SetRaycastTarget(false);
    for (Object* child : object.Children()) LetTouchesThrough(*child);
}

RectTransform* RectPtr(Object* object) {
    return &RectOf(*object);
}

// An invisible element where a moving element goes in the betting layout.
RectTransform* Placeholder(Object* canvas, const std::string& name, Vec2 at) {
    return RectPtr(ui::CreateElement(canvas, "Zoomed " + name, {10, 10}, at));
}

Text* Figure(Object* canvas, const std::string& caption, Vec2 at, float width) {
    Object* box = &ui::CreateImage(canvas, caption + "Box", {width, 58}, at,
                                   SpriteShapes::RoundedRect(static_cast<int>(width), 58, 10, style::kPanel,
                                                             2, style::kPanelBorder))
                       ->GetObject();
    ui::CreateText(box, "Caption", caption, style::kSmallSize, {width, 20}, {0, 15}, style::kMutedText);
    Text* value = ui::CreateText(box, "Value", "0", style::kBodySize, {width, 30}, {0, -9}, style::kText);
    value->SetBold(true);
    return value;
}

Button* Control(Object* canvas, const std::string& name, const std::string& label, Vec2 at, Color colour,
                Object** glow = nullptr) {
    ui::ButtonDef def(label);
    def.fontSize = 20;
    def.bold = true;
    def.sprite = SpriteShapes::RoundedRect(static_cast<int>(kControlSize.x), static_cast<int>(kControlSize.y),
                                           12, colour);
    Button* button = ui::CreateButton(canvas, name, kControlSize, at, def);
    if (glow) {
        const Vec2 size = kControlSize + Vec2{10, 10};
        Image* ring =
            ui::CreateImage(&button->GetObject(), "Highlight", size, {},
                            SpriteShapes::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 15,
                                                      Color{0, 0, 0, 0}, 3, style::kAccent));
        ring->SetRaycastTarget(false);
        *glow = &ring->GetObject();
        (*glow)->SetActive(false);
    }
    return button;
}

void BuildFigures(Object* canvas, AmericanFunRlt& game) {
    ui::CreateText(canvas, "Title", "Zeduruzedar American", style::kHeadingSize, {420, 40}, {-470, 352},
                   style::kAccent)
        ->SetBold(true);
    game.balanceTxt = Figure(canvas, "Balance", {-120, 345}, 190);
    game.totalBetTxt = Figure(canvas, "Total Bet", {80, 345}, 150);
    game.totalWinTxt = Figure(canvas, "Win", {240, 345}, 150);
    game.timerTxt = Figure(canvas, "Time", {400, 345}, 130);
    game.msgTxt =
        ui::CreateText(canvas, "Message", "", style::kBodySize, {820, 30}, {kTablePos.x, 283}, style::kText);
    game.msgTxt->SetBold(true);
    Button* exit = Control(canvas, "Exit", "Exit", {590, 345}, style::kDanger);
    exit->AddClickListener(game, [&game](Button&) { game.exitButton_clicked(); });
}

void BuildChips(Object* canvas, AmericanFunRlt& game, BetLayoutController& layout) {
    auto* chips = canvas->CreateChild("Chips")->AddComponent<AmericanFunRltCoinSelectionManager>();
    for (size_t k = 0; k < kChipValues.size(); ++k) {
        const int value = kChipValues[k];
        const Vec2 at{kTablePos.x - 3.5f * 80 + 80 * static_cast<float>(k), -108};
        const Color colour = art::ChipColour(value);
        auto normal = art::ChipSprite(static_cast<int>(kChipSize), colour);
        auto selected = art::ChipSprite(static_cast<int>(kChipSize), colour, true);
        Image* image =
            ui::CreateImage(canvas, "Chip " + std::to_string(value), {kChipSize, kChipSize}, at, normal);
        image->GetObject().AddComponent<Button>();
        Text* label =
            ui::CreateText(&image->GetObject(), "Label", value > 0 ? std::to_string(value) : "Erase",
                           value >= 1000 ? 16
                           : value > 0   ? 20
                                         : 14,
                           {kChipSize, kChipSize}, {}, style::kText);
        label->SetBold(true);
        auto* coin = image->GetObject().AddComponent<AmericanFunRltCoinButton>();
        coin->coinValue = value;
        coin->buttonImage = image;
        coin->normalSprite = normal;
        coin->selectedSprite = selected;
        chips->coins.push_back(coin);
        game.Coins.push_back(coin);
        layout.chips.push_back(RectPtr(&image->GetObject()));
        // Betting layout: the chips in a row under the enlarged table.
        layout.zoomedChips.push_back(
            Placeholder(canvas, "Chip" + std::to_string(k),
                        {kZoomedTablePos.x - 315 + 90 * static_cast<float>(k), -130}));
    }
    game.coinSelectionManagerClass = chips;
}

void BuildButtons(Object* canvas, AmericanFunRlt& game, BetLayoutController& layout) {
    const float y = -200;
    Object* betGlow = nullptr;
    Object* prevGlow = nullptr;
    Object* takeGlow = nullptr;
    Object* clearGlow = nullptr;
    Object* cancelGlow = nullptr;
    game.BetButton = Control(canvas, "Bet", "Bet", {-110, y}, style::kSuccess, &betGlow);
    game.PrevButton = Control(canvas, "Prev", "Prev Bet", {-110, y}, style::kButton, &prevGlow);
    game.CancelBetButton = Control(canvas, "Clear", "Clear", {50, y}, style::kButton, &clearGlow);
    game.CancelSpecificBetButton = Control(canvas, "Cancel", "Cancel", {210, y}, style::kButton, &cancelGlow);
    // The round's rules show and hide Take itself; the betting layout hides its holder.
    Object* takeHolder = ui::CreateElement(canvas, "TakeHolder", kControlSize, {370, y});
    game.TakeButton = Control(takeHolder, "Take", "Take", {}, style::kAccent, &takeGlow);
    game.DoubleButton = Control(canvas, "Double", "Double", {530, y}, style::kButton);
    game.ZoomButton = Control(canvas, "Zoom", "Wheel Zoom: ON", {-478, y}, style::kPanelBorder);
    RectOf(game.ZoomButton->GetObject()).SetSizeDelta({210, kControlSize.y});
    game.zoomButtonLabel = game.ZoomButton->GetObject().Find("Label")->GetComponent<Text>();
    game.BetButtonAnim = betGlow;
    game.PrevBtnAnim = prevGlow;
    game.TakeButtonAnim = takeGlow;
    game.CancelBetButtonAnim = clearGlow;
    game.CancelSpecificBetButtonAnim = cancelGlow;

    game.BetButton->AddClickListener(game, [&game](Button&) { game.BetButtonClick(); });
    game.PrevButton->AddClickListener(game, [&game](Button&) { game.PrevButtonClick(); });
    game.DoubleButton->AddClickListener(game, [&game](Button&) { game.DoubleButtonClick(); });
    game.CancelBetButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
    game.CancelSpecificBetButton->AddClickListener(
        game, [&game](Button&) { game.cancelSpecificBetButton_Clicked(); });
    game.TakeButton->AddClickListener(game, [&game](Button&) { game.takeButtonClicked(); });

    auto rect = [](const Ref<Button>& b) { return RectPtr(&b->GetObject()); };
    layout.betButton = rect(game.BetButton);
    layout.rebetButton = rect(game.PrevButton);
    layout.cancelButton = rect(game.CancelBetButton);
    layout.cancelSpecificButton = rect(game.CancelSpecificBetButton);
    layout.zoomButton = rect(game.ZoomButton);
    layout.takeButton = RectPtr(takeHolder);
    const float zy = -255;
    const float zx = kZoomedTablePos.x;
    layout.zoomedBetButton = Placeholder(canvas, "Bet", {zx - 250, zy});
    layout.zoomedRebetButton = Placeholder(canvas, "Prev", {zx - 250, zy});
    layout.zoomedCancelButton = Placeholder(canvas, "Clear", {zx - 90, zy});
    layout.zoomedCancelSpecificButton = Placeholder(canvas, "Cancel", {zx + 70, zy});
    layout.zoomedZoomButton = Placeholder(canvas, "Zoom", {zx + 270, zy});
}

void BuildHistory(Object* canvas, AmericanFunRlt& game) {
    // Two rows of five, narrow enough to stay clear of the enlarged table.
    ui::CreateText(canvas, "HistoryCaption", "Last Numbers", style::kSmallSize, {320, 22}, {kWheelPos.x, -10},
                   style::kMutedText);
    const float cell = 34;
    for (size_t i = 0; i < kHistoryCells; ++i) {
        const float column = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
        const Vec2 at{kWheelPos.x + (column - 2) * (cell + 2), -42 - row * (cell + 2)};
        Image* box = ui::CreateImage(canvas, "History" + std::to_string(i), {cell, cell}, at,
                                     SpriteShapes::RoundedRect(static_cast<int>(cell), static_cast<int>(cell),
                                                               6, style::kPanel, 1, style::kPanelBorder));
        Text* text = ui::CreateText(&box->GetObject(), "Number", "", 17, {cell, cell}, {}, style::kText);
        text->SetBold(true);
        auto* history = box->GetObject().AddComponent<AmericanFunRltHistoryBox>();
        history->winNoTxt = text;
        game.HistoryBox.push_back(history);
    }
}

AmericanFnrltDiamondAnim* BuildDiamond(Object* group, Object* controllerObject) {
    auto diamondSprite = [](Color c) { return SpriteShapes::RoundedRect(16, 16, 2, c, 2, style::kText); };
    Image* still = ui::CreateImage(group, "Diamond", {14, 14}, {0, 114}, diamondSprite(style::kAccent));
    RectOf(still->GetObject()).SetRotation(45);
    Image* lit =
        ui::CreateImage(group, "DiamondAnim", {18, 18}, {0, 114}, diamondSprite(Color{1, 1, 0.6f, 1}));
    RectOf(lit->GetObject()).SetRotation(45);
    Tweens::Scale(RectOf(lit->GetObject()), 1.5f, 0.25).SetLoops(-1, LoopType::Yoyo);
    auto* diamond = controllerObject->AddComponent<AmericanFnrltDiamondAnim>();
    diamond->diamond = &still->GetObject();
    diamond->diamondAnim = &lit->GetObject();
    return diamond;
}

void BuildWheel(Object* canvas, AmericanFunRlt& game, BetLayoutController& layout) {
    Image* backdrop =
        ui::CreateImage(canvas, "BlackImage", style::kReference, {}, nullptr, Color{0, 0, 0, 0.9f});
    ui::Stretch(RectOf(backdrop->GetObject()));
    layout.BlackImage = backdrop;

    // The zoomed place is given from the screen's middle, so the wheel sits in a centred stage.
    Object* stage = ui::CreateElement(canvas, "WheelStage", style::kReference);
    Object* group = ui::CreateElement(stage, "WheelGroup", {kWheelSize, kWheelSize}, kWheelPos);
    Object* tilt = ui::CreateElement(group, "Tilt", {kWheelSize, kWheelSize});
    Object* controllerObject = canvas->CreateChild("WheelController");  // runs while the wheel is hidden
    auto* wheel = controllerObject->AddComponent<RouletteControllerAmerican>();
    Object* disc = art::BuildRouletteWheel(tilt, {.wheelOrder = wheel->wheelOrder, .diameter = kWheelSize});
    Object* pivot = ui::CreateElement(tilt, "BallPivot", {1, 1});
    Image* ball = ui::CreateImage(pivot, "Ball", {13, 13}, {0, wheel->ballRadius}, art::RouletteBall(13));
    wheel->wheel = RectPtr(disc);
    wheel->tilt = RectPtr(tilt);
    wheel->ballPivot = RectPtr(pivot);
    wheel->ball = RectPtr(&ball->GetObject());
    wheel->AmericanFunRltClass = &game;
    wheel->diamondAnimClass = BuildDiamond(group, controllerObject);
    game.wheelSpinner = wheel;
    layout.wheel = RectPtr(group);
}

}  // namespace

void BuildAmericanFunRltScene(Scene& scene) {
    EnsureShellServices(scene);
    Object* canvas = ui::CreateCanvas(scene);
    canvas->AddComponent<DynamicCanvasScaler>();
    ui::Stretch(
        RectOf(ui::CreateImage(canvas, "Background", style::kReference, {}, nullptr, style::kBackground)
                   ->GetObject()));
    Object* root = scene.CreateObject("AmericanFunRlt");
    auto* game = root->AddComponent<AmericanFunRlt>();
    auto* layout = root->AddComponent<BetLayoutController>();
    game->BetLayoutControllerClass = layout;
    game->WinManagerClass = root->AddComponent<AmericanFunRltWinManager>();
    game->gameCounterUpdateClass = root->AddComponent<gameCounterUpdate>();

    BuildFigures(canvas, *game);
    const RouletteTable& table = game->Table();
    RouletteTableView view =
        RouletteTableView::Build(canvas, table, {.cell = {58, 58}, .position = kTablePos});
    for (size_t i = 0; i < view.spots.size(); ++i) {
        const RouletteSpotView& s = view.spots[i];
        auto* pos = s.spot->AddComponent<AmericanFunRltBetPos>();
        pos->Type = table.Position(i).type;
        pos->betposName = table.Position(i).name;
        pos->betIndex = static_cast<int>(i);
        pos->coin = s.coin;
        pos->valTxt = s.valTxt;
        pos->winMarker = s.winMarker;
        pos->glow = {Ref<Object>(s.glow)};
        pos->AssignPayout();
        game->BetPosButtons.push_back(pos);
    }
    layout->table = RectPtr(view.root);
    layout->zoomedTable = Placeholder(canvas, "Table", kZoomedTablePos);
    BuildChips(canvas, *game, *layout);
    BuildButtons(canvas, *game, *layout);
    BuildHistory(canvas, *game);
    BuildWheel(canvas, *game, *layout);
    game->bonusPopup = BuildBonusPopup(canvas, {0, 40}, BuildConfetti(canvas));
    if (game->bonusPopup) LetTouchesThrough(game->bonusPopup->GetObject());
}

}  // namespace scenes
