// Layout at 1366 x 768: the wheel on the left with the pointer on top and the bonus picture in its hub,
// the number positions in two rows of five on the right with the chips and the buttons under them, the
// history strip along the bottom, the figures, clock and Exit across the top.
#include "client/Scenes/YellowVeradiverScene.h"

#include "TakeGame/yellowVeradiver/YellowFunBetPos.h"
#include "TakeGame/yellowVeradiver/YellowFunCoinButton.h"
#include "TakeGame/yellowVeradiver/YellowFunCoinSelectionManager.h"
#include "TakeGame/yellowVeradiver/YellowFunWheelSpinner.h"
#include "TakeGame/yellowVeradiver/YellowFunWinManager.h"
#include "TakeGame/yellowVeradiver/YellowVeradiver.h"
#include "client/Art/ChipArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "client/Scenes/VeradiverSceneParts.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;
using namespace veradiver::layout;

namespace {

// Assembles the yellow wheel game's screen on one canvas and wires it to a single game component.
// The canvas and the game are created first and handed to helpers, which make the widgets and
// store pointers to them in the game's fields. Elements made later draw over earlier ones, so the
// order of calls also decides what covers what, and the bonus popup comes last.
constexpr Vec2 kWheelPos{-390, -10};
constexpr Color kYellow = Color::FromBytes(250, 214, 64);
constexpr Color kPositionFill = Color::FromBytes(70, 58, 20);

void BuildFigures(Object* canvas, YellowVeradiver& game) {
    roulette::BuildTopBar(canvas, game, "Veradiver Yellow", kControlSize);
    // Made before the time figure at the same spot, so the digits draw over the blinking panel.
    roulette::BuildClockBlink(canvas, game, kClockAt, {136, 70},
                              SpriteShapes::RoundedRect(136, 70, 16, style::kDanger));
    game.timerTxt = roulette::BuildFigure(canvas, "Time", kClockAt, 120);
    roulette::BuildMessage(canvas, game, {kPositionsPos.x, 280});
    // The text is reached through game.msgTxt, so this has to stay after BuildMessage.
    RectOf(game.msgTxt->GetObject()).SetSizeDelta({640, 30});
}

void BuildWheel(Object* canvas, YellowVeradiver& game) {
    const veradiver::WheelView wheel = veradiver::BuildWheel(canvas, {.at = kWheelPos, .rim = kYellow});
    // AttachSpinner takes the bonus picture by reference, so the picture has to exist before the
    // spinner is attached.
    auto* bonus = veradiver::BuildBonusPicture<YellowFunBonusAnim>(wheel);
    game.yellowFunBonusAnimClass = bonus;
    veradiver::AttachSpinner<YellowFunWheelSpinner>(wheel, game, *bonus);
    // Created before BuildPointer runs, so the glow lies behind the pointer instead of over it.
    Image* blink = ui::CreateImage(wheel.holder, "NeedleBlink", {70, 70}, wheel.pointerAt,
                                   SpriteShapes::Circle(70, Color{1, 0.9f, 0.3f, 0.7f}));
    blink->SetRaycastTarget(false);
    // Yoyo plays every second loop backwards, so one full dim-and-brighten pulse is two loops, 0.8
    // in all; -1 repeats it without end.
    Tweens::Fade(*blink, 0.15f, 0.4).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    game.needleBlink = &blink->GetObject();
    veradiver::BuildPointer(wheel);
}

void BuildPositions(Object* canvas, YellowVeradiver& game) {
    constexpr int kSize = 112;
    // One pair of sprites serves all the positions. The empty face is also the one given to def,
    // so going back to normalSprite restores the look a position starts with.
    const SpritePtr empty = SpriteShapes::RoundedRect(kSize, kSize, 16, kPositionFill, 3, kYellow);
    const SpritePtr staked = SpriteShapes::RoundedRect(kSize, kSize, 16, kYellow, 3, style::kText);
    // The highlight is 128 across against the face's 112, so its border stands 8 outside each
    // edge, and its clear fill leaves the number visible.
    veradiver::PositionsDef def{.at = kPositionsPos,
                                .face = empty,
                                .highlight = SpriteShapes::RoundedRect(kSize + 16, kSize + 16, 22,
                                                                       Color{0, 0, 0, 0}, 6, style::kSuccess),
                                .numberColour = style::kText,
                                .stakeColour = style::kBlack};
    for (YellowFunBetPos* pos : veradiver::BuildPositions<YellowFunBetPos>(canvas, game, def)) {
        pos->ButtonImage = pos->GetObject().GetComponent<Image>();
        pos->normalSprite = empty;
        pos->bettedSprite = staked;
    }
}

void BuildChips(Object* canvas, YellowVeradiver& game) {
    roulette::ChipRowDef def{.values = {1, 5, 10, 50, 100, 500}, .size = 60};
    // Centres six chips on the positions: chip 0 is 2.5 * 90 = 225 left of the centre and chip 5
    // is 225 right. With another number of values, 2.5 must become half of the count less one.
    def.at = [](size_t k) { return Vec2{kPositionsPos.x + (static_cast<float>(k) - 2.5f) * 90, kChipRow}; };
    roulette::BuildChipRow<YellowFunCoinSelectionManager, YellowFunCoinButton>(
        canvas, game, def, [](YellowFunCoinButton& coin, const roulette::ChipView& chip) {
            coin.buttonImage = chip.image;
            // Taken from the image the row builder has already drawn, while the selected sprite is
            // drawn here at 60 to match def.size.
            coin.normalSprite = chip.image->GetSprite();
            coin.selectedSprite = art::ChipSprite(60, art::ChipColour(chip.value), true);
        });
}

}  // namespace

void BuildYellowVeradiverScene(Scene& scene) {
    Object* canvas = roulette::BuildCanvas(scene);
    auto* game = roulette::AddGame<YellowVeradiver, YellowFunWinManager>(scene, "YellowVeradiver");
    BuildFigures(canvas, *game);
    BuildWheel(canvas, *game);
    BuildPositions(canvas, *game);
    BuildChips(canvas, *game);
    veradiver::BuildButtons(canvas, *game, {kPositionsPos.x, kControlRow}, kControlSize, false);
    game->HistoryBox = veradiver::BuildHistory<YellowFunHistoryBox>(canvas, kHistoryPos, kYellow);
    game->funGreenCoinAnimClass = roulette::BuildCoinShower(canvas, {0, 0}, {700, 520});
    // Over the wheel, where it covers none of the positions betting may already have opened.
    game->bonusPopup = BuildBonusPopup(canvas, kWheelPos, BuildConfetti(canvas));
}

}  // namespace scenes
