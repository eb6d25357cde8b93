// Layout at 1366 x 768: the wheel on the left with the number board beside its top and the bonus picture
// in its hub, the number positions in two rows of five on the right with the chips and the buttons under
// them, the history strip along the bottom, the title, player name, figures, clock and Exit across the top.
#include "client/Scenes/GreenVeradiverScene.h"

#include <string>
#include <vector>

#include "TakeGame/veradiverGreen/WheelSpinner.h"
#include "TakeGame/veradiverGreen/escapeFunGreen.h"
#include "TakeGame/veradiverGreen/ftgWinManager.h"
#include "TakeGame/veradiverGreen/funGreenBetPosNo.h"
#include "TakeGame/veradiverGreen/fungreenWinPosHighlight.h"
#include "TakeGame/veradiverGreen/veradiverGreen.h"
#include "client/Art/ChaseLightArt.h"
#include "client/Art/TenNumberWheelArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "client/Scenes/VeradiverSceneParts.h"
#include "platform/core/Scene.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;
using namespace veradiver::layout;

namespace {

// Builds the Veradiver Green screen and wires it to one veradiverGreen component. The figures come
// first, then the number board, the wheel, the positions, the chips and the buttons; each helper
// leaves its views in the game's fields. The board has to be ready before the wheel, because the
// spinner takes its controller from the game. The history, coin shower and bonus popup are added
// last, over the rest. Shared builders do most of the layout and are given this game's own
// component types and colours.
constexpr Vec2 kWheelPos{-390, -20};
constexpr Vec2 kBoardAt{-615, 215};
constexpr Color kGreen = Color::FromBytes(84, 206, 112);
constexpr Color kPositionFill = Color::FromBytes(20, 70, 40);

void BuildFigures(Object* canvas, veradiverGreen& game) {
    ui::CreateText(canvas, "Title", "Veradiver Green", style::kHeadingSize, {420, 40}, {-470, 352}, kGreen)
        ->SetBold(true);
    game.playerNameTxt = ui::CreateText(canvas, "PlayerName", "", style::kSmallSize, {300, 22}, {-470, 320},
                                        style::kMutedText);
    game.balanceTxt = roulette::BuildFigure(canvas, "Balance", {-120, 345}, 190);
    game.totalBetTxt = roulette::BuildFigure(canvas, "Total Bet", {80, 345}, 150);
    game.totalWinTxt = roulette::BuildFigure(canvas, "Win", {240, 345}, 150);
    // The blink is made before the time figure and at the same place, so it lies behind it and
    // shows round its edges.
    roulette::BuildClockBlink(canvas, game, kClockAt, {136, 70},
                              SpriteShapes::RoundedRect(136, 70, 16, style::kDanger));
    game.timerTxt = roulette::BuildFigure(canvas, "Time", kClockAt, 120);
    // The game has no exit handler of its own: its Exit is the way out of a failed request.
    roulette::BuildControl(canvas, "Exit", "Exit", {590, 345}, style::kDanger, kControlSize)
        ->AddClickListener(game, [&game](Button&) { game.closeThisGame(); });
    roulette::BuildMessage(canvas, game, {kPositionsPos.x, 280});
    RectOf(game.msgTxt->GetObject()).SetSizeDelta({640, 30});
}

// The board starts without a picture; its controller holds the image and the set of number tiles
// to show in it. The tiles are painted at 100, the size of the image, so they are not stretched.
void BuildNumberBoard(Object* canvas, veradiverGreen& game) {
    ui::CreateText(canvas, "BoardCaption", "Result", style::kSmallSize, {110, 20},
                   {kBoardAt.x, kBoardAt.y + 62}, style::kMutedText);
    Image* board = ui::CreateImage(canvas, "NumberBoard", {100, 100}, kBoardAt);
    board->SetRaycastTarget(false);
    auto* controller = canvas->CreateChild("NumberBoardController")->AddComponent<winNumberboxController>();
    controller->board = board;
    controller->sprites = art::NumberTiles(100, art::TenNumberColours());
    // BuildWheel reads this field, so it has to be set before that call.
    game.winNumberboxControllerClass = controller;
}

// Assembles the wheel from the inside out: the disc, the bonus picture in its hub, the spinner
// that drives it, and the pointer last so that it lies on top.
void BuildWheel(Object* canvas, veradiverGreen& game) {
    const veradiver::WheelView wheel = veradiver::BuildWheel(canvas, {.at = kWheelPos, .rim = kGreen});
    auto* bonus = veradiver::BuildBonusPicture<funGreenBonusAnim>(wheel);
    game.funGreenBonusAnimClass = bonus;
    auto* spinner = veradiver::AttachSpinner<WheelSpinner>(wheel, game, *bonus);
    // Copies the pointer the game holds at this moment. If the board were built after the wheel,
    // the spinner would be left without its controller.
    spinner->winNumberboxControllerClass = game.winNumberboxControllerClass;
    veradiver::BuildPointer(wheel);
}

// The shared builder makes the positions and their highlight images; the loop below then adds the
// animation that this game needs to each highlight.
void BuildPositions(Object* canvas, veradiverGreen& game) {
    constexpr int kSize = 112;
    veradiver::PositionsDef def{.at = kPositionsPos,
                                .face = SpriteShapes::RoundedRect(kSize, kSize, 16, kPositionFill, 3, kGreen),
                                .highlight = nullptr,
                                .numberColour = style::kText,
                                .stakeColour = style::kAccent};
    // The win highlight pulses a few times and then hides itself.
    std::vector<SpritePtr> pulse;
    // The border swells to 12 and shrinks back to 4 twice. Nine frames at 6 a second last 1.5
    // seconds.
    for (int thickness : {4, 8, 12, 8, 4, 8, 12, 8, 4})
        pulse.push_back(SpriteShapes::RoundedRect(kSize + 16, kSize + 16, 22, Color{0, 0, 0, 0},
                                                  static_cast<float>(thickness), style::kAccent));
    // The still picture is the first frame, so there is no jump when the clip starts.
    def.highlight = pulse.front();
    for (funGreenBetPosNo* pos : veradiver::BuildPositions<funGreenBetPosNo>(canvas, game, def)) {
        Object& highlight = *pos->highlight;
        auto* clip = highlight.AddComponent<FrameAnimation>(pulse, 6.0f, false);
        // The clip plays once and then calls this operation by name. The name is plain text, so it
        // has to be kept in step with the highlight component added below.
        clip->SetEndOperation("StopHighlightAnim");
        highlight.AddComponent<fungreenWinPosHighlight>();
    }
}

void BuildChips(Object* canvas, veradiverGreen& game) {
    roulette::ChipRowDef def{.values = {1, 5, 10, 50, 100, 500}, .size = 60, .glow = true};
    // Centred on the positions: 2.5 is the middle of six chips, numbered 0 to 5. They stand from
    // 225 left of centre to 225 right, 90 apart, with 30 between neighbours. Adding a value means
    // changing the middle too.
    def.at = [](size_t k) { return Vec2{kPositionsPos.x + (static_cast<float>(k) - 2.5f) * 90, kChipRow}; };
    for (const roulette::ChipView& view : roulette::BuildChipImages(canvas, def)) {
        auto* chip = view.image->GetObject().AddComponent<Chip>();
        chip->chipVal = view.value;
        // The glow is given to the chip twice, here as an object and below as an image.
        chip->chipGlow = &view.glow->GetObject();
        chip->coinImg = view.image;
        chip->glowImg = view.glow;
        // The game's list keeps the order of the values, from 1 up to 500.
        game.Chips.push_back(chip);
    }
}

void BuildButtons(Object* canvas, veradiverGreen& game) {
    // Bet and Rebet share one place; Take stands beside them and shows only when offered.
    veradiver::BuildButtons(canvas, game, {kPositionsPos.x, kControlRow}, kControlSize, true);
    // The label is found by its child name, so the shared builder has to go on calling it "Label".
    game.PrevButton->GetObject().Find("Label")->GetComponent<Text>()->SetText("Rebet");
}

}  // namespace

// The order matters for both wiring and layers: the board goes before the wheel that uses it, and
// the effects come after everything they are meant to cover.
void BuildGreenVeradiverScene(Scene& scene) {
    Object* canvas = roulette::BuildCanvas(scene, false);  // the game has its own back key
    auto* game = roulette::AddGame<veradiverGreen, ftgWinManager>(scene, "GreenVeradiver");
    BuildFigures(canvas, *game);
    BuildNumberBoard(canvas, *game);
    BuildWheel(canvas, *game);
    BuildPositions(canvas, *game);
    BuildChips(canvas, *game);
    BuildButtons(canvas, *game);
    game->HistoryBox = veradiver::BuildHistory<funGreenHistoryBox>(canvas, kHistoryPos, kGreen);
    game->funGreenCoinAnimClass = roulette::BuildCoinShower(canvas, {0, 0}, {700, 520});
    // Opens at the wheel's centre. The confetti is created first, as an argument, and passed to
    // the popup.
    game->bonusPopup = BuildBonusPopup(canvas, kWheelPos, BuildConfetti(canvas));
    // The key handler sits on an object of its own under the canvas and reaches the game through
    // this pointer.
    canvas->CreateChild("BackKey")->AddComponent<escapeFunGreen>()->veradiverGreenClass = game;
}

}  // namespace scenes
