// Layout at 1366 x 768: the wheel on the left over the history strip, the table on the right with the
// chips under it, the figures across the top and the buttons along the bottom. In the betting layout
// the wheel steps aside and the table and chips take the middle of the screen.
#include "client/Scenes/AmericanFunRltScene.h"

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
#include "client/Art/ChipArt.h"
#include "client/Art/RouletteWheelArt.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;
using roulette::RectPtr;

namespace {

// Places on the reference canvas; the zoomed ones are the betting layout's.
constexpr Vec2 kTablePos{250, 95};
constexpr Vec2 kZoomedTablePos{80, 95};
constexpr Vec2 kWheelPos{-478, 150};
constexpr float kWheelSize = 320;
constexpr Vec2 kControlSize{150, 54};

// The popup floats over the table while betting is open, so it must not take the table's touches.
void LetTouchesThrough(Object& object) {
    if (auto* image = object.GetComponent<Image>()) image->SetRaycastTarget(false);
    for (Object* child : object.Children()) LetTouchesThrough(*child);
}

Button* BuildFigures(Object* canvas, AmericanFunRlt& game) {
    Button* exit = roulette::BuildTopBar(canvas, game, "Zeduruzedar American", kControlSize);
    roulette::BuildClockBlink(canvas, game, {400, 345}, {146, 74},
                              SpriteShapes::RoundedRect(146, 74, 16, style::kDanger));
    game.timerTxt = roulette::BuildFigure(canvas, "Time", {400, 345}, 130);
    roulette::BuildMessage(canvas, game, {kTablePos.x, 283});
    return exit;
}

// An invisible element where a moving element goes in the betting layout.
RectTransform* Placeholder(Object* canvas, const std::string& name, Vec2 at) {
    return RectPtr(ui::CreateElement(canvas, "Zoomed " + name, {10, 10}, at));
}

void BuildChips(Object* canvas, AmericanFunRlt& game, BetLayoutController& layout) {
    roulette::ChipRowDef def{.size = 62};
    def.at = [](size_t k) { return Vec2{kTablePos.x - 3.5f * 80 + 80 * static_cast<float>(k), -108}; };
    roulette::BuildChipRow<AmericanFunRltCoinSelectionManager, AmericanFunRltCoinButton>(
        canvas, game, def, [&](AmericanFunRltCoinButton& coin, const roulette::ChipView& chip) {
            coin.buttonImage = chip.image;
            coin.normalSprite = chip.image->GetSprite();
            coin.selectedSprite =
                art::ChipSprite(static_cast<int>(def.size), art::ChipColour(chip.value), true);
            layout.chips.push_back(RectPtr(&chip.image->GetObject()));
            // Betting layout: the chips in a row under the enlarged table.
            const float k = static_cast<float>(chip.index);
            layout.zoomedChips.push_back(Placeholder(canvas, "Chip" + std::to_string(chip.index),
                                                     {kZoomedTablePos.x - 315 + 90 * k, -130}));
        });
}

void BuildButtons(Object* canvas, AmericanFunRlt& game, BetLayoutController& layout) {
    const float y = -200;
    roulette::ControlsDef def{.size = kControlSize, .zoomLabel = "Wheel Zoom: ON", .zoomWidth = 210};
    def.bet = def.prev = {-110, y};  // the round's rules show one of the two
    def.clear = {50, y};
    def.cancel = Vec2{210, y};
    def.take = {370, y};
    def.takeInHolder = true;
    def.doubleUp = Vec2{530, y};
    def.zoom = {-478, y};
    const roulette::ControlsView view = roulette::BuildControls(canvas, game, def);
    game.zoomButtonLabel = view.zoomLabel;

    auto rect = [](const Ref<Button>& b) { return RectPtr(&b->GetObject()); };
    layout.betButton = rect(game.BetButton);
    layout.rebetButton = rect(game.PrevButton);
    layout.cancelButton = rect(game.CancelBetButton);
    layout.cancelSpecificButton = rect(game.CancelSpecificBetButton);
    layout.zoomButton = rect(game.ZoomButton);
    layout.takeButton = RectPtr(view.takeHolder);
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
    const float cell = 34;
    roulette::HistoryDef def{.captionAt = {kWheelPos.x, -10}, .cell = cell, .fontSize = 17};
    def.at = [cell](size_t i) {
        const float column = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
        return Vec2{kWheelPos.x + (column - 2) * (cell + 2), -42 - row * (cell + 2)};
    };
    def.base = SpriteShapes::RoundedRect(static_cast<int>(cell), static_cast<int>(cell), 6, style::kPanel, 1,
                                         style::kPanelBorder);
    for (const roulette::HistoryCell& c : roulette::BuildHistoryCells(canvas, def)) {
        auto* history = c.box->GetObject().AddComponent<AmericanFunRltHistoryBox>();
        history->winNoTxt = c.number;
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
    const roulette::WheelView disc = roulette::BuildWheelDisc(
        tilt, {.wheelOrder = wheel->wheelOrder, .diameter = kWheelSize}, 13, wheel->ballRadius);
    wheel->wheel = disc.disc;
    wheel->tilt = RectPtr(tilt);
    wheel->ballPivot = disc.pivot;
    wheel->ball = disc.ball;
    wheel->AmericanFunRltClass = &game;
    wheel->diamondAnimClass = BuildDiamond(group, controllerObject);
    game.wheelSpinner = wheel;
    layout.wheel = RectPtr(group);
}

}  // namespace

void BuildAmericanFunRltScene(Scene& scene) {
    Object* canvas = roulette::BuildCanvas(scene);
    auto* game = roulette::AddGame<AmericanFunRlt, AmericanFunRltWinManager>(scene, "AmericanFunRlt");
    auto* layout = game->GetObject().AddComponent<BetLayoutController>();
    game->BetLayoutControllerClass = layout;

    Button* exit = BuildFigures(canvas, *game);
    RouletteTableView view =
        RouletteTableView::Build(canvas, game->Table(), {.cell = {58, 58}, .position = kTablePos});
    roulette::AttachBetPositions<AmericanFunRltBetPos>(view, *game);
    layout->table = RectPtr(view.root);
    layout->zoomedTable = Placeholder(canvas, "Table", kZoomedTablePos);
    BuildChips(canvas, *game, *layout);
    BuildButtons(canvas, *game, *layout);
    BuildHistory(canvas, *game);
    BuildWheel(canvas, *game, *layout);
    // Over the backdrop of the zoomed wheel: the player may leave during a spin too.
    exit->GetObject().SetAsLastSibling();
    if (BonusPopupAnimator* popup = roulette::BuildBonus(canvas, *game))
        LetTouchesThrough(popup->GetObject());
}

}  // namespace scenes
