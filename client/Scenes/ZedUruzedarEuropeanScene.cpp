// Layout at 1366 x 768: the tilted wheel on the left over the history strip, the table on the right,
// the figures and clock across the top, the chips and controls along the bottom. Zoomed, the table
// grows over a green backdrop in the middle; chips and controls stay in front of it.
#include "client/Scenes/ZedUruzedarEuropeanScene.h"

#include <array>
#include <string>

#include "client/Art/RouletteWheelArt.h"
#include "client/Scenes/RouletteSceneParts.h"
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

constexpr float kChipRow = -276;
constexpr float kControlRow = -342;
constexpr Vec2 kControlSize{150, 50};
constexpr Vec2 kTablePos{255, 95};
constexpr Vec2 kZoomedTablePos{0, 8};
constexpr Vec2 kWheelPos{-470, 120};
// The wheel is drawn in the wheel's own units, where the ball rests at radius 130 in the pockets, and
// scaled down to fit its column.
constexpr float kWheelScale = 0.92f;
constexpr Color kHistoryBlack = Color::FromBytes(30, 30, 34);
constexpr Color kZoomGreen = Color::FromBytes(10, 70, 40);
constexpr float kTopBar = 74;  // the figures' strip, left uncovered by the zoom backdrop
constexpr float kMessageY = 302;

void BuildFigures(Object* canvas, zeduruzedarEu& game) {
    roulette::BuildTopBar(canvas, game, "Zeduruzedar European", kControlSize);
    // The clock: the seconds over a ring that fills as the round runs down.
    roulette::BuildClockBlink(canvas, game, {400, 345}, {84, 84}, SpriteShapes::Circle(84, style::kDanger));
    Image* ring =
        ui::CreateImage(canvas, "TimerFill", {64, 64}, {400, 345}, SpriteShapes::Ring(64, 7, style::kAccent));
    ring->SetFillMethod(FillMethod::Radial360);
    ring->SetFillAmount(0);
    ui::CreateImage(canvas, "TimerBase", {50, 50}, {400, 345}, SpriteShapes::Circle(50, style::kPanel));
    game.timerFillImage = ring;
    game.timerTxt = ui::CreateText(canvas, "Timer", "", style::kBodySize, {50, 30}, {400, 345}, style::kText);
    game.timerTxt->SetBold(true);
}

RouletteTableView BuildTable(Object* canvas, zeduruzedarEu& game) {
    const Vec2 backdrop{style::kReference.x, style::kReference.y - kTopBar};
    Image* green = ui::CreateImage(canvas, "GreenBg", backdrop, {0, -kTopBar / 2}, nullptr, kZoomGreen);
    RouletteTableView view =
        RouletteTableView::Build(canvas, game.Table(), {.cell = {58, 58}, .position = kTablePos});
    for (zeduruzedarEuBetPos* pos : roulette::AttachBetPositions<zeduruzedarEuBetPos>(view, game)) {
        if (!pos->winMarker) continue;
        auto* marker = pos->winMarker->AddComponent<zeduruzedarEuWinMarker>();
        marker->image = pos->winMarker->GetComponent<Image>();
    }
    auto* zoom = view.root->AddComponent<BettingTableZoom>();
    zoom->zoomPosition = kZoomedTablePos;
    zoom->GreenBg = &green->GetObject();
    game.tableZoomClass = zoom;
    return view;
}

void BuildChips(Object* canvas, zeduruzedarEu& game) {
    roulette::ChipRowDef def{.size = 58, .glow = true};
    def.at = [](size_t k) { return Vec2{-290 + 76 * static_cast<float>(k), kChipRow}; };
    roulette::BuildChipRow<zeduruzedarEuCoinSelectionManager, zeduruzedarEuCoinButton>(
        canvas, game, def, [](zeduruzedarEuCoinButton& coin, const roulette::ChipView& chip) {
            coin.glowImage = &chip.glow->GetObject();
            // Round chips: their corners are not part of the chip.
            chip.image->GetObject().AddComponent<AlphaHitTest>()->alphahitIntensity = 0.5f;
        });
}

void BuildButtons(Object* canvas, zeduruzedarEu& game) {
    // Bet and Prev stand side by side; there is no cancel-last button.
    const auto slot = [](int i) { return Vec2{-250 + 160 * static_cast<float>(i), kControlRow}; };
    const roulette::ControlsView view = roulette::BuildControls(canvas, game,
                                                                {.size = kControlSize,
                                                                 .bet = slot(0),
                                                                 .prev = slot(1),
                                                                 .clear = slot(2),
                                                                 .take = slot(3),
                                                                 .zoom = {420, kControlRow},
                                                                 .zoomLabel = "ZoomOff"});
    game.zoomButtonLabel = view.zoomLabel;
    game.ZoomButton->AddClickListener(game, [&game](Button&) { game.zoomToggle(); });
}

void BuildHistory(Object* canvas, zeduruzedarEu& game) {
    const float cell = 32;
    const auto base = [cell](Color c) {
        return SpriteShapes::RoundedRect(static_cast<int>(cell), static_cast<int>(cell), 6, c, 1,
                                         style::kFeltLine);
    };
    const std::array<SpritePtr, 3> bases{base(kHistoryBlack), base(style::kGreen), base(style::kRed)};
    roulette::HistoryDef def{.captionAt = {kWheelPos.x, -50}, .cell = cell, .fontSize = 16};
    def.at = [cell](size_t i) {
        return Vec2{kWheelPos.x - 4.5f * (cell + 3) + (cell + 3) * static_cast<float>(i), -80};
    };
    def.base = bases[0];
    for (const roulette::HistoryCell& c : roulette::BuildHistoryCells(canvas, def)) {
        auto* history = c.box->GetObject().AddComponent<zeduruzedarEuHistoryBox>();
        history->winNoTxt = c.number;
        history->baseImage = c.box;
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
    const roulette::WheelView disc = roulette::BuildWheelDisc(
        tilt, {.wheelOrder = wheel->def.wheelOrder, .diameter = diameter, .doubleZero = false}, 22,
        static_cast<float>(wheel->def.ballRadius));
    wheel->wheel = disc.disc;
    wheel->tiltHolder = roulette::RectPtr(tilt);
    wheel->ballPivot = disc.pivot;
    wheel->ball = disc.ball;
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
    Object* canvas = roulette::BuildCanvas(scene);
    auto* game = roulette::AddGame<zeduruzedarEu, zeduruzedarEuWinManager>(scene, "zeduruzedarEu");

    BuildWheel(canvas, *game);
    BuildHistory(canvas, *game);
    BuildFigures(canvas, *game);
    BuildTable(canvas, *game);
    // Drawn after the table, so the zoomed table never covers it.
    roulette::BuildMessage(canvas, *game, {kTablePos.x, kMessageY});
    BuildChips(canvas, *game);
    BuildButtons(canvas, *game);
    roulette::BuildBonus(canvas, *game);
}

}  // namespace scenes
