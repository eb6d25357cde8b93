// Layout at 1366 x 768: the tilted wheel on the left over the history strip, the table on the right,
// the figures and clock across the top, the chips and controls along the bottom. Zoomed, the table
// grows over a green backdrop in the middle; chips and controls stay in front of it.
#include "client/Scenes/ZedUruzedarEuropeanScene.h"

#include <array>
#include <string>

#include "BonusPopupAnimator.h"
#include "DynamicCanvasScaler.h"
#include "TakeGame/gameCounterUpdate.h"
#include "client/Art/ChipArt.h"
#include "client/Art/RouletteWheelArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteTableView.h"
#include "client/Scenes/ShellServices.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/FillGeometry.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"
#include "zeduruzedarEu/AlphaHitTest.h"
#include "zeduruzedarEu/BettingTableZoom.h"
#include "zeduruzedarEu/FunRltWheelNew.h"
#include "zeduruzedarEu/FunrltEuNeedleAnim.h"
#include "zeduruzedarEu/zeduruzedarEu.h"
#include "zeduruzedarEu/zeduruzedarEuBetPos.h"
#include "zeduruzedarEu/zeduruzedarEuCoinButton.h"
#include "zeduruzedarEu/zeduruzedarEuCoinSelectionManager.h"
#include "zeduruzedarEu/zeduruzedarEuHistoryBox.h"
#include "zeduruzedarEu/zeduruzedarEuWinManager.h"
#include "zeduruzedarEu/zeduruzedarEuWinMarker.h"

namespace scenes {

using namespace platform;

namespace {

constexpr std::array<int, 8> kChipValues{1, 5, 10, 50, 100, 500, 1000, 0};
constexpr float kChipSize = 58;
constexpr Vec2 kTablePos{255, 95};
constexpr Vec2 kZoomedTablePos{0, 8};
constexpr Vec2 kWheelPos{-470, 120};
// The wheel is drawn in the wheel's own units, where the ball rests at radius 130 in the pockets, and
// scaled down to fit its column.
constexpr float kWheelScale = 0.92f;
constexpr size_t kHistoryCells = 10;
constexpr Vec2 kControlSize{150, 50};
constexpr float kChipRow = -276;
constexpr float kControlRow = -342;
constexpr Color kHistoryBlack = Color::FromBytes(30, 30, 34);
constexpr Color kZoomGreen = Color::FromBytes(10, 70, 40);
constexpr float kTopBar = 74;  // the figures' strip, left uncovered by the zoom backdrop
constexpr float kMessageY = 302;

RectTransform* RectPtr(Object* object) {
    return &RectOf(*object);
}

Text* Figure(Object* canvas, const std::string& caption, Vec2 at, float width) {
    Image* box = ui::CreateImage(
        canvas, caption + "Box", {width, 58}, at,
        SpriteShapes::RoundedRect(static_cast<int>(width), 58, 10, style::kPanel, 2, style::kPanelBorder));
    ui::CreateText(&box->GetObject(), "Caption", caption, style::kSmallSize, {width, 20}, {0, 15},
                   style::kMutedText);
    Text* value =
        ui::CreateText(&box->GetObject(), "Value", "0", style::kBodySize, {width, 30}, {0, -9}, style::kText);
    value->SetBold(true);
    return value;
}

// A control with its highlight frame (hidden) when asked for.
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
        Image* frame =
            ui::CreateImage(&button->GetObject(), "Highlight", size, {},
                            SpriteShapes::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 15,
                                                      Color{0, 0, 0, 0}, 3, style::kAccent));
        frame->SetRaycastTarget(false);
        *glow = &frame->GetObject();
        (*glow)->SetActive(false);
    }
    return button;
}

void BuildFigures(Object* canvas, zeduruzedarEu& game) {
    ui::CreateText(canvas, "Title", "Zeduruzedar European", style::kHeadingSize, {420, 40}, {-470, 352},
                   style::kAccent)
        ->SetBold(true);
    game.balanceTxt = Figure(canvas, "Balance", {-120, 345}, 190);
    game.totalBetTxt = Figure(canvas, "Total Bet", {80, 345}, 150);
    game.totalWinTxt = Figure(canvas, "Win", {240, 345}, 150);
    // The clock: the seconds over a ring that fills as the round runs down.
    Image* ring =
        ui::CreateImage(canvas, "TimerFill", {64, 64}, {400, 345}, SpriteShapes::Ring(64, 7, style::kAccent));
    ring->SetFillMethod(FillMethod::Radial360);
    ring->SetFillAmount(0);
    ui::CreateImage(canvas, "TimerBase", {50, 50}, {400, 345}, SpriteShapes::Circle(50, style::kPanel));
    game.timerFillImage = ring;
    game.timerTxt = ui::CreateText(canvas, "Timer", "", style::kBodySize, {50, 30}, {400, 345}, style::kText);
    game.timerTxt->SetBold(true);
    game.msgTxt =
        ui::CreateText(canvas, "Message", "", style::kBodySize, {820, 30}, {kTablePos.x, 283}, style::kText);
    game.msgTxt->SetBold(true);
    Button* exit = Control(canvas, "Exit", "Exit", {590, 345}, style::kDanger);
    exit->AddClickListener(game, [&game](Button&) { game.exitButton_clicked(); });
}

// Drawn after the table, so the zoomed table never covers it.
void BuildMessage(Object* canvas, zeduruzedarEu& game) {
    game.msgTxt = ui::CreateText(canvas, "Message", "", style::kBodySize, {820, 30}, {kTablePos.x, kMessageY},
                                 style::kText);
    game.msgTxt->SetBold(true);
}

RouletteTableView BuildTable(Object* canvas, zeduruzedarEu& game) {
    const Vec2 backdrop{style::kReference.x, style::kReference.y - kTopBar};
    Image* green = ui::CreateImage(canvas, "GreenBg", backdrop, {0, -kTopBar / 2}, nullptr, kZoomGreen);
    const RouletteTable& table = game.Table();
    RouletteTableView view =
        RouletteTableView::Build(canvas, table, {.cell = {58, 58}, .position = kTablePos});
    for (size_t i = 0; i < view.spots.size(); ++i) {
        const RouletteSpotView& s = view.spots[i];
        auto* pos = s.spot->AddComponent<zeduruzedarEuBetPos>();
        pos->Type = table.Position(i).type;
        pos->betposName = table.Position(i).name;
        pos->betIndex = static_cast<int>(i);
        pos->coin = s.coin;
        pos->valTxt = s.valTxt;
        pos->winMarker = s.winMarker;
        pos->glow = {Ref<Object>(s.glow)};
        pos->AssignPayout();
        if (s.winMarker) {
            auto* marker = s.winMarker->AddComponent<zeduruzedarEuWinMarker>();
            marker->image = s.winMarker->GetComponent<Image>();
        }
        game.BetPosButtons.push_back(pos);
    }
    auto* zoom = view.root->AddComponent<BettingTableZoom>();
    zoom->zoomPosition = kZoomedTablePos;
    zoom->GreenBg = &green->GetObject();
    game.tableZoomClass = zoom;
    return view;
}

void BuildChips(Object* canvas, zeduruzedarEu& game) {
    auto* chips = canvas->CreateChild("Chips")->AddComponent<zeduruzedarEuCoinSelectionManager>();
    for (size_t k = 0; k < kChipValues.size(); ++k) {
        const int value = kChipValues[k];
        const Vec2 at{-290 + 76 * static_cast<float>(k), kChipRow};
        Image* glow =
            ui::CreateImage(canvas, "ChipGlow " + std::to_string(value), {kChipSize + 12, kChipSize + 12}, at,
                            SpriteShapes::Circle(static_cast<int>(kChipSize) + 12, style::kAccent));
        glow->SetRaycastTarget(false);
        Image* image = ui::CreateImage(canvas, "Chip " + std::to_string(value), {kChipSize, kChipSize}, at,
                                       art::ChipSprite(static_cast<int>(kChipSize), art::ChipColour(value)));
        image->GetObject().AddComponent<Button>();
        // Round chips: their corners are not part of the chip.
        image->GetObject().AddComponent<AlphaHitTest>()->alphahitIntensity = 0.5f;
        Text* label =
            ui::CreateText(&image->GetObject(), "Label", value > 0 ? std::to_string(value) : "Erase",
                           value >= 1000 ? 16
                           : value > 0   ? 20
                                         : 14,
                           {kChipSize, kChipSize}, {}, style::kText);
        label->SetBold(true);
        auto* coin = image->GetObject().AddComponent<zeduruzedarEuCoinButton>();
        coin->coinValue = value;
        coin->glowImage = &glow->GetObject();
        chips->coins.push_back(coin);
        game.Coins.push_back(coin);
    }
    game.coinSelectionManagerClass = chips;
}

void BuildButtons(Object* canvas, zeduruzedarEu& game) {
    Object* betGlow = nullptr;
    Object* prevGlow = nullptr;
    Object* takeGlow = nullptr;
    Object* clearGlow = nullptr;
    // Bet and Prev stand side by side; there is no cancel-last button.
    game.BetButton = Control(canvas, "Bet", "Bet", {-250, kControlRow}, style::kSuccess, &betGlow);
    game.PrevButton = Control(canvas, "Prev", "Prev Bet", {-90, kControlRow}, style::kButton, &prevGlow);
    game.CancelBetButton = Control(canvas, "Clear", "Clear", {70, kControlRow}, style::kButton, &clearGlow);
    game.TakeButton = Control(canvas, "Take", "Take", {230, kControlRow}, style::kAccent, &takeGlow);
    game.ZoomButton = Control(canvas, "Zoom", "ZoomOff", {420, kControlRow}, style::kPanelBorder);
    game.zoomButtonLabel = game.ZoomButton->GetObject().Find("Label")->GetComponent<Text>();
    game.BetButtonAnim = betGlow;
    game.PrevBtnAnim = prevGlow;
    game.TakeButtonAnim = takeGlow;
    game.CancelBetButtonAnim = clearGlow;

    game.BetButton->AddClickListener(game, [&game](Button&) { game.BetButtonClick(); });
    game.PrevButton->AddClickListener(game, [&game](Button&) { game.PrevButtonClick(); });
    game.CancelBetButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
    game.TakeButton->AddClickListener(game, [&game](Button&) { game.takeButtonClicked(); });
    game.ZoomButton->AddClickListener(game, [&game](Button&) { game.zoomToggle(); });
}

void BuildHistory(Object* canvas, zeduruzedarEu& game) {
    ui::CreateText(canvas, "HistoryCaption", "Last Numbers", style::kSmallSize, {320, 22}, {kWheelPos.x, -50},
                   style::kMutedText);
    const float cell = 32;
    const auto base = [cell](Color c) {
        return SpriteShapes::RoundedRect(static_cast<int>(cell), static_cast<int>(cell), 6, c, 1,
                                         style::kFeltLine);
    };
    const std::array<SpritePtr, 3> bases{base(kHistoryBlack), base(style::kGreen), base(style::kRed)};
    for (size_t i = 0; i < kHistoryCells; ++i) {
        const Vec2 at{kWheelPos.x - 4.5f * (cell + 3) + (cell + 3) * static_cast<float>(i), -80};
        Image* box = ui::CreateImage(canvas, "History" + std::to_string(i), {cell, cell}, at, bases[0]);
        Text* text = ui::CreateText(&box->GetObject(), "Number", "", 16, {cell, cell}, {}, style::kText);
        text->SetBold(true);
        auto* history = box->GetObject().AddComponent<zeduruzedarEuHistoryBox>();
        history->winNoTxt = text;
        history->baseImage = box;
        history->colorBase = bases;
        game.historyBoxes.push_back(history);
    }
}

void BuildWheel(Object* canvas, zeduruzedarEu& game) {
    Object* group = ui::CreateElement(canvas, "WheelGroup", {420, 420}, kWheelPos);
    RectOf(*group).SetLocalScale({kWheelScale, kWheelScale});
    Object* tilt = ui::CreateElement(group, "Tilt", {420, 420});
    auto* wheel = group->AddComponent<FunRltWheelNew>();
    // The pockets where a resting ball lies at the wheel's ball radius.
    const float diameter = 2 * wheel->def.ballRadius / art::kWheelPocketRadius;
    Object* disc = art::BuildRouletteWheel(
        tilt, {.wheelOrder = wheel->def.wheelOrder, .diameter = diameter, .doubleZero = false});
    Object* pivot = ui::CreateElement(tilt, "BallPivot", {1, 1});
    Image* ball = ui::CreateImage(pivot, "Ball", {22, 22}, {0, static_cast<float>(wheel->def.ballRadius)},
                                  art::RouletteBall(22));
    wheel->wheel = RectPtr(disc);
    wheel->tiltHolder = RectPtr(tilt);
    wheel->ballPivot = RectPtr(pivot);
    wheel->ball = RectPtr(&ball->GetObject());
    wheel->rotationCompleted = [ref = Ref<zeduruzedarEu>(&game)] {
        if (ref) ref->WheelRotationCompleted();
    };
    game.wheelSpinner = wheel;

    // The needle over the top of the wheel: still here, its animated twin hidden.
    const Vec2 needleAt{kWheelPos.x, kWheelPos.y + diameter * kWheelScale * 0.5f * 0.45f + 14};
    Image* needle = ui::CreateImage(canvas, "Needle", {14, 26}, needleAt,
                                    SpriteShapes::RoundedRect(14, 26, 4, style::kAccent, 2, style::kText));
    Image* needleAnim = ui::CreateImage(canvas, "NeedleAnim", {16, 30}, needleAt,
                                        SpriteShapes::RoundedRect(16, 30, 4, Color{1, 1, 0.6f, 1}));
    auto* needles = group->AddComponent<FunrltEuNeedleAnim>();
    needles->needle = &needle->GetObject();
    needles->needleAnim = &needleAnim->GetObject();
}

}  // namespace

void BuildZedUruzedarEuropeanScene(Scene& scene) {
    EnsureShellServices(scene);
    Object* canvas = ui::CreateCanvas(scene);
    canvas->AddComponent<DynamicCanvasScaler>();
    ui::Stretch(
        RectOf(ui::CreateImage(canvas, "Background", style::kReference, {}, nullptr, style::kBackground)
                   ->GetObject()));
    Object* root = scene.CreateObject("zeduruzedarEu");
    auto* game = root->AddComponent<zeduruzedarEu>();
    game->WinManagerClass = root->AddComponent<zeduruzedarEuWinManager>();
    game->gameCounterUpdateClass = root->AddComponent<gameCounterUpdate>();

    BuildWheel(canvas, *game);
    BuildHistory(canvas, *game);
    BuildFigures(canvas, *game);
    BuildTable(canvas, *game);
    BuildMessage(canvas, *game);
    BuildChips(canvas, *game);
    BuildButtons(canvas, *game);
    game->bonusPopup = BuildBonusPopup(canvas, {0, 40}, BuildConfetti(canvas));
}

}  // namespace scenes
