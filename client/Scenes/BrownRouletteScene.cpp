// Layout at 1366 x 768: the history columns at the left edge, the tilted wheel with its result number
// and the flat ring under it, the table on the right with the call bets below it, the figures across
// the top, the chips and controls along the bottom.
#include "client/Scenes/BrownRouletteScene.h"

#include <array>
#include <string>

#include "Roulette/RouletteCallBets.h"
#include "Roulette/RouletteTableBuilder.h"
#include "Roulette/RouletteWinMarker.h"
#include "Roulette/rouletteCoinFlyAnim.h"
#include "SpinGame/BrownRoulette/BrownRoulette.h"
#include "SpinGame/BrownRoulette/BrownRoundRouletteWheel.h"
#include "SpinGame/BrownRoulette/SpinRoulette.h"
#include "client/Art/ChipArt.h"
#include "client/Art/RouletteWheelArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/RouletteTableView.h"
#include "client/Scenes/SingleZeroRouletteParts.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// Builds the Roulette Spin screen in code and wires its views to a single BrownRoulette component.
// The entry point makes the canvas and the game first, then hands both to one helper after
// another; the helpers create the elements and store pointers to them in the game's fields. The
// wheel, its flat ring and the game are linked here too, so that a result can pass from the wheel
// to the ring. Later elements draw over earlier ones, so the order of the calls is also the order
// of the layers, with the popups last.
constexpr Vec2 kTablePos{245, 75};
constexpr Vec2 kTableCell{54, 54};
constexpr Vec2 kWheelPos{-385, 130};
// Scales the wheel about its own position; the ring below is sized separately, by its diameter.
constexpr float kWheelScale = 0.78f;
constexpr Vec2 kRingPos{-385, -150};
constexpr float kRingDiameter = 150;
// Rows and columns are offsets from the canvas centre with y upwards. At 768 high the bottom edge
// is -384, so the chip row at -262 stands 122 above it.
constexpr float kCallBetRow = -128;
constexpr float kChipRow = -262;
constexpr float kHistoryX = -625;
constexpr float kHistoryTop = 250;
constexpr float kHistoryCell = 26;

// The texts start empty or at the helper's default; the game writes to them later through the
// pointers stored here, so a figure left out here leaves its field unset.
void BuildFigures(Object* canvas, BrownRoulette& game) {
    ui::CreateText(canvas, "Title", "Roulette Spin", style::kHeadingSize, {360, 40}, {-500, 352},
                   style::kAccent)
        ->SetBold(true);
    game.playerTxt =
        ui::CreateText(canvas, "Player", "", style::kSmallSize, {360, 22}, {-500, 322}, style::kMutedText);
    game.balanceTxt = roulette::BuildFigure(canvas, "Balance", {-150, 345}, 190);
    game.totalBetTxt = roulette::BuildFigure(canvas, "Total Bet", {50, 345}, 150);
    game.totalWinTxt = roulette::BuildFigure(canvas, "Win", {250, 345}, 210);
    game.handIdTxt = roulette::BuildFigure(canvas, "Hand", {440, 345}, 130);
    game.msgTxt = ui::CreateText(canvas, "Message", "", style::kBodySize, {760, 30}, {kTablePos.x, 278},
                                 style::kAccent);
    game.msgTxt->SetBold(true);
}

void BuildWheel(Object* canvas, BrownRoulette& game) {
    // One default definition supplies the ball radius and the pocket order for the drawing and,
    // further down, the ring's order. Taking them from the same object keeps the painted pockets
    // and the ring in step.
    const SpinRouletteDef def;
    const singlezero::WheelViews v =
        singlezero::BuildWheelAndRing(canvas, {.position = kWheelPos,
                                               .scale = kWheelScale,
                                               .ballRadius = static_cast<float>(def.wheel.ballRadius),
                                               .wheelOrder = def.wheel.wheelOrder,
                                               .ringPosition = kRingPos,
                                               .ringDiameter = kRingDiameter});
    auto* wheel = v.group->AddComponent<SpinRoulette>();
    wheel->wheel = v.disc.disc;
    wheel->tiltHolder = v.tilt;
    wheel->ballPivot = v.disc.pivot;
    wheel->ball = v.disc.ball;
    game.wheelSpinner = wheel;

    // Fits the number between the wheel and the ring: the text is 56 high around y -18, so it
    // spans 10 to -46, while the ring's top edge is at -150 + 75 = -75. Moving either one means
    // checking this gap again.
    game.finalWinNoTxt =
        ui::CreateText(canvas, "WinNumber", "", 46, {120, 56}, {kWheelPos.x, -18}, style::kText);
    game.finalWinNoTxt->SetBold(true);

    auto* round = v.ringHolder->AddComponent<BrownRoundRouletteWheel>();
    round->roundWheel = v.ring;
    round->winBall = v.ringBall;
    // The ring asks the wheel for its number when it needs it instead of keeping a copy. The
    // reference is tested on each call, so an empty one gives no number rather than a bad access.
    round->mainNumber = [main = platform::Ref<SpinRoulette>(wheel)]() -> std::optional<int> {
        if (!main) return std::nullopt;
        return main->winningNumber();
    };
    round->def.wheelOrder = def.wheel.wheelOrder;
    // Closes the loop between the two: the wheel can reach the ring, and the ring reads its number
    // through the function set above.
    wheel->roundWheel = round;
}

// The lines are fixed text and are not worked out from the table, so a change to the payouts or
// limits has to be made here as well. The factors include the stake: 10 on a single number brings
// back 360, of which 350 is gain.
void BuildRules(Object* canvas, BrownRoulette& game) {
    singlezero::BuildRules(canvas, game,
                           {
                               "Place chips on the table, then press Spin.",
                               "Straight up pays 36, split 18, street and trio 12, corner 9,",
                               "line 6, column and dozen 3, red/black, odd/even, 1-18/19-36: 2",
                               "(stake included). Up to 5000 on a position, 50000 outside.",
                               "Right-click takes one chip back; the eraser clears a position.",
                               "Double doubles stakes up to half their limit; Repeat places",
                               "the last accepted bet again. Voisins, Tiers, Orphelins and Zero",
                               "put one chip on each spot of their sector of the wheel.",
                               "A bonus multiplies the win. For amusement only.",
                           });
}

}  // namespace

void BuildBrownRouletteScene(Scene& scene) {
    Object* canvas = roulette::BuildCanvas(scene);
    auto* game = scene.CreateObject("BrownRoulette")->AddComponent<BrownRoulette>();
    const RouletteTable table = RouletteTableBuilder::European();

    game->Historymanager =
        singlezero::BuildHistory(canvas, {.x = kHistoryX, .top = kHistoryTop, .cell = kHistoryCell});
    // Comes before the table, chips and popups so that those draw over the wheel where they meet.
    BuildWheel(canvas, *game);
    BuildFigures(canvas, *game);
    singlezero::BuildTable<RouletteBetPos, NeighbourBetPos>(
        canvas, *game, table, {.position = kTablePos, .cell = kTableCell, .callBetRow = kCallBetRow});
    singlezero::BuildChips(canvas, *game, kChipRow);
    singlezero::BuildControls(canvas, *game);
    game->coinFlyAnim = singlezero::BuildCoinFly(canvas, {250, 200});
    // Centred on the table and built after it, so a message appears over the betting area.
    game->Popupmsg = singlezero::BuildPopup(canvas, {kTablePos.x, kTablePos.y});
    BuildRules(canvas, *game);
    // The confetti is an argument, so its object is made before the popup's and stands below it
    // among the canvas's children.
    game->bonusPopup = BuildBonusPopup(canvas, {0, 40}, BuildConfetti(canvas));
}

}  // namespace scenes
