// Layout at 1366 x 768, as the spin roulette's, with the clock ring in place of the Spin button; the
// colourway tints the backdrop, the table's frame and the title.
#include "client/Scenes/BlueRouletteScene.h"

#include "Roulette/RouletteTableBuilder.h"
#include "SocketGame/BlueRoulette/BlueRouletteWheel.h"
#include "SocketGame/BlueRoulette/managerBlueRoulette.h"
#include "SocketGame/BlueRoulette/sideWheel.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/SingleZeroRouletteParts.h"
#include "client/Scenes/SocketSceneParts.h"
#include "platform/core/Scene.h"
#include "platform/ui/FillGeometry.h"

namespace scenes {

using namespace platform;

namespace {

// Builds a single-zero roulette scene in green or blue and wires it to one managerBlueRoulette.
// The colourway changes the title and three colours; layout, table and rules text are the same for
// both. Table, chips, controls, history and popup come from the singlezero builders, while the
// backdrop, figures and clock are put together here, as is the link between the wheel's views and
// its components. BuildBlueRouletteScene creates the game after the backdrop and passes it on, and
// the parts end up in its fields; the order of the calls also settles what lies over what.
constexpr Vec2 kTablePos{245, 75};
constexpr Vec2 kWheelPos{-385, 130};
constexpr Vec2 kRingPos{-385, -150};
constexpr Vec2 kClockPos{540, -262};
constexpr float kClockDiameter = 116;
constexpr float kCallBetRow = -128;
constexpr float kChipRow = -262;

// What differs between the two looks. The title points to a string literal, so copies of the
// struct stay valid.
struct Colourway {
    const char* title;
    Color backdrop;  // over the shared background
    Color frame;     // the panels behind the table and the wheel
    Color accent;
};

// Green is tested and everything else becomes blue, so a colourway added to the enum would look
// blue until it gets a branch here.
Colourway ColourwayOf(RouletteColourway c) {
    if (c == RouletteColourway::Green)
        return {"Green Roulette", Color::FromBytes(14, 60, 36, 150), Color::FromBytes(22, 98, 58),
                Color::FromBytes(140, 230, 120)};
    return {"Blue Roulette", Color::FromBytes(16, 40, 96, 150), Color::FromBytes(30, 70, 150),
            Color::FromBytes(120, 190, 255)};
}

// Goes in before the other parts, since it must lie behind them. The tint's alpha of 150 out of
// 255 lets the shared background show through at about two fifths.
void BuildBackdrop(Object* canvas, const Colourway& colours) {
    ui::Stretch(RectOf(
        ui::CreateImage(canvas, "Colourway", style::kReference, {}, nullptr, colours.backdrop)->GetObject()));
    // Centred 4 below the table, the frame covers y -94 to 236; the call bets at y -128 are
    // outside it.
    Image* frame = ui::CreateImage(canvas, "TableFrame", {800, 330}, {kTablePos.x, kTablePos.y - 4},
                                   SpriteShapes::RoundedRect(800, 330, 22, colours.frame, 0, colours.frame));
    frame->SetRaycastTarget(false);
    // One panel for both wheel and ring: centred on the wheel's x, it reaches from y -280 to 240,
    // around their centres at 130 and -150.
    Image* wheelFrame =
        ui::CreateImage(canvas, "WheelFrame", {380, 520}, {kWheelPos.x, -20},
                        SpriteShapes::RoundedRect(380, 520, 30, colours.frame, 0, colours.frame));
    wheelFrame->SetRaycastTarget(false);
}

void BuildFigures(Object* canvas, managerBlueRoulette& game, const Colourway& colours) {
    ui::CreateText(canvas, "Title", colours.title, style::kHeadingSize, {360, 40}, {-500, 352},
                   colours.accent)
        ->SetBold(true);
    game.playerTxt =
        ui::CreateText(canvas, "Player", "", style::kSmallSize, {360, 22}, {-500, 322}, style::kMutedText);
    game.balanceTxt = roulette::BuildFigure(canvas, "Balance", {-150, 345}, 190);
    game.totalBetTxt = roulette::BuildFigure(canvas, "Total Bet", {50, 345}, 150);
    game.totalWinTxt = roulette::BuildFigure(canvas, "Win", {250, 345}, 210);
    game.handIdTxt = roulette::BuildFigure(canvas, "Hand", {440, 345}, 130);
    // Centred on the table's x and above its frame, so the message keeps to the table if
    // kTablePos.x is changed.
    game.msgTxt = ui::CreateText(canvas, "Message", "", style::kBodySize, {760, 30}, {kTablePos.x, 278},
                                 style::kAccent);
    game.msgTxt->SetBold(true);
}

void BuildClock(Object* canvas, managerBlueRoulette& game) {
    Object* clock = ui::CreateElement(canvas, "Clock", {kClockDiameter, kClockDiameter}, kClockPos);
    const int d = static_cast<int>(kClockDiameter);
    // Face, track and fill are stacked at the same size. The fill has the track's ring shape, so
    // wherever it is cut back the track shows through.
    ui::CreateImage(clock, "Face", {kClockDiameter, kClockDiameter}, {},
                    SpriteShapes::Circle(d, style::kPanel));
    ui::CreateImage(clock, "Track", {kClockDiameter, kClockDiameter}, {},
                    SpriteShapes::Ring(d, 12, style::kPanelBorder));
    Image* fill = ui::CreateImage(clock, "Fill", {kClockDiameter, kClockDiameter}, {},
                                  SpriteShapes::Ring(d, 12, style::kText));
    // With a radial fill the fill amount becomes an angle: at 0.25 a quarter of the ring is drawn.
    fill->SetFillMethod(FillMethod::Radial360);
    game.timerFillImage = fill;
    game.timerTxt = ui::CreateText(clock, "Seconds", "00", 44, {kClockDiameter, 60}, {}, style::kText);
    game.timerTxt->SetBold(true);
    game.clock = clock;
}

void BuildWheel(Object* canvas, managerBlueRoulette& game) {
    // Ball radius and number order are read from a default WheelSpinDef instead of being written
    // here again.
    const WheelSpinDef def;
    const singlezero::WheelViews v =
        singlezero::BuildWheelAndRing(canvas, {.position = kWheelPos,
                                               .ballRadius = static_cast<float>(def.ballRadius),
                                               .wheelOrder = def.wheelOrder,
                                               .ringPosition = kRingPos});
    // The builder returns bare views; the two components added here take hold of them,
    // BlueRouletteWheel of disc, tilt, pivot and ball, sideWheel of the ring and its ball.
    auto* wheel = v.group->AddComponent<BlueRouletteWheel>();
    wheel->wheel = v.disc.disc;
    wheel->tiltHolder = v.tilt;
    wheel->ballPivot = v.disc.pivot;
    wheel->ball = v.disc.ball;
    auto* ring = v.ringHolder->AddComponent<sideWheel>();
    ring->roundWheel = v.ring;
    ring->winBall = v.ringBall;
    // The field roundWheel occurs twice with different contents: in sideWheel it is the ring's
    // view, here it is the sideWheel component. The game is given just the wheel and reaches the
    // ring through it.
    wheel->roundWheel = ring;
    game.wheelSpinner = wheel;
    game.finalWinNoTxt =
        ui::CreateText(canvas, "WinNumber", "", 46, {120, 56}, {kWheelPos.x, -18}, style::kText);
    game.finalWinNoTxt->SetBold(true);
}

void BuildRules(Object* canvas, managerBlueRoulette& game) {
    // Hand-broken lines of plain text, so changed payouts or limits must be repeated here. The
    // payouts are 36 divided by the numbers covered: a corner covers 4 and pays 9, a dozen covers
    // 12 and pays 3.
    singlezero::BuildRules(canvas, game,
                           {
                               "A round lasts 40 seconds: bet until the clock shows 10.",
                               "Straight up pays 36, split 18, street and trio 12, corner 9,",
                               "line 6, column and dozen 3, red/black, odd/even, 1-18/19-36: 2",
                               "(stake included). From 2 up to 5000 on a position, 50000 outside.",
                               "Right-click takes one chip back; the eraser clears a position.",
                               "Double doubles stakes up to half their limit; Repeat places",
                               "the last accepted bet again. Voisins, Tiers, Orphelins and Zero",
                               "put one chip on each spot of their sector of the wheel.",
                               "The wheel turns to the server's number. For amusement only.",
                           });
}

}  // namespace

void BuildBlueRouletteScene(Scene& scene, RouletteColourway colourway, const SocketSceneSettings& settings) {
    const Colourway colours = ColourwayOf(colourway);
    Object* canvas = roulette::BuildCanvas(scene);
    BuildBackdrop(canvas, colours);
    auto* game = scene.CreateObject("BlueRoulette")->AddComponent<managerBlueRoulette>();
    game->serverIP = settings.host;
    game->serverPort = settings.port;

    game->Historymanager = singlezero::BuildHistory(canvas, {.x = -625, .top = 250});
    BuildWheel(canvas, *game);
    BuildFigures(canvas, *game, colours);
    // The shared table builder is given this game's two position types and its table, so the
    // layout code is not repeated here.
    singlezero::BuildTable<BlueRouletteBetPos, BlueNeighbourBetPos>(
        canvas, *game, managerBlueRoulette::Table(), {.position = kTablePos, .callBetRow = kCallBetRow});
    singlezero::BuildChips(canvas, *game, kChipRow);
    BuildClock(canvas, *game);
    singlezero::BuildControls(canvas, *game);
    game->coinFlyAnim = singlezero::BuildCoinFly(canvas, {250, 200});
    game->Popupmsg = singlezero::BuildPopup(canvas, kTablePos);
    BuildRules(canvas, *game);
    // The confetti is an argument, so it is created before the popup that uses it.
    game->bonusPopup = BuildBonusPopup(canvas, {0, 40}, BuildConfetti(canvas));
    // Comes last so that the error panel lies over everything else, the bonus popup included.
    BuildNetworkError(canvas, *game);
}

}  // namespace scenes
