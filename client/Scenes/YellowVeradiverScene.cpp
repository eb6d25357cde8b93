// Layout at 1366 x 768: the wheel on the left with the pointer on top and the bonus picture in its hub,
// the number positions in two rows of five on the right with the chips and the buttons under them, the
// history strip along the bottom, the figures, clock and Exit across the top.
#include "client/Scenes/YellowVeradiverScene.h"

#include <string>

#include "TakeGame/yellowVeradiver/YellowFunBetPos.h"
#include "TakeGame/yellowVeradiver/YellowFunCoinButton.h"
#include "TakeGame/yellowVeradiver/YellowFunCoinSelectionManager.h"
#include "TakeGame/yellowVeradiver/YellowFunWheelSpinner.h"
#include "TakeGame/yellowVeradiver/YellowFunWinManager.h"
#include "TakeGame/yellowVeradiver/YellowVeradiver.h"
#include "client/Art/ChaseLightArt.h"
#include "client/Art/ChipArt.h"
#include "client/Art/TenNumberWheelArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

constexpr Vec2 kWheelPos{-390, -10};
constexpr float kWheelDiameter = 440;
constexpr Vec2 kPositionsPos{225, 180};
constexpr float kPositionStep = 124;
constexpr float kPosition = 112;
constexpr float kChipRow = -68;
constexpr float kControlRow = -178;
constexpr float kHistoryRow = -318;
constexpr Vec2 kControlSize{136, 54};
constexpr Vec2 kClockAt{400, 345};
constexpr Color kYellow = Color::FromBytes(250, 214, 64);
constexpr Color kPositionFill = Color::FromBytes(70, 58, 20);

void BuildFigures(Object* canvas, YellowVeradiver& game) {
    roulette::BuildTopBar(canvas, game, "Veradiver Yellow", kControlSize);
    roulette::BuildClockBlink(canvas, game, kClockAt, {136, 70},
                              SpriteShapes::RoundedRect(136, 70, 16, style::kDanger));
    game.timerTxt = roulette::BuildFigure(canvas, "Time", kClockAt, 120);
    roulette::BuildMessage(canvas, game, {kPositionsPos.x, 280});
    RectOf(game.msgTxt->GetObject()).SetSizeDelta({640, 30});
}

YellowFunBonusAnim* BuildBonusPicture(Object* holder, YellowVeradiver& game) {
    Object* bonus = ui::CreateElement(holder, "BonusPicture", {120, 120});
    auto* anim = bonus->AddComponent<YellowFunBonusAnim>();
    Image* running = ui::CreateImage(bonus, "BonusAnim", {110, 110}, {});
    running->SetRaycastTarget(false);
    auto* clip = running->GetObject().AddComponent<FrameAnimation>(art::BonusBadges(110, 10), 10.0f, true);
    anim->bonusAnimImg = &running->GetObject();
    anim->bonusAnimator = clip;
    anim->bonusImgs = art::TenNumberBonusPictures(110);
    anim->finalBonus = ui::CreateImage(bonus, "FinalBonus", {110, 110}, {});
    anim->finalBonus->SetRaycastTarget(false);
    game.yellowFunBonusAnimClass = anim;
    return anim;
}

void BuildWheel(Object* canvas, YellowVeradiver& game) {
    Object* holder = ui::CreateElement(canvas, "WheelGroup", {kWheelDiameter, kWheelDiameter}, kWheelPos);
    ui::CreateImage(holder, "Rim", {kWheelDiameter + 20, kWheelDiameter + 20}, {},
                    SpriteShapes::Ring(static_cast<int>(kWheelDiameter) + 20, 10, kYellow))
        ->SetRaycastTarget(false);
    Image* disc = ui::CreateImage(holder, "Wheel", {kWheelDiameter, kWheelDiameter}, {},
                                  art::TenNumberWheelDisc(static_cast<int>(kWheelDiameter)));
    disc->SetRaycastTarget(false);
    art::AddTenNumberLabels(&disc->GetObject(), kWheelDiameter * 0.38f, 36);
    auto* wheel = disc->GetObject().AddComponent<YellowFunWheelSpinner>();
    game.wheelSpinner = wheel;

    YellowFunBonusAnim* bonus = BuildBonusPicture(holder, game);
    wheel->spinStarted = [ref = Ref<YellowFunBonusAnim>(bonus)] {
        if (ref) ref->startBonusAnim();
    };
    wheel->rotationCompleted = [ref = Ref<YellowVeradiver>(&game)] {
        if (ref) ref->WheelRotationCompleted();
    };

    const Vec2 pointerAt{0, kWheelDiameter / 2 + 6};
    Image* blink = ui::CreateImage(holder, "NeedleBlink", {70, 70}, pointerAt,
                                   SpriteShapes::Circle(70, Color{1, 0.9f, 0.3f, 0.7f}));
    blink->SetRaycastTarget(false);
    Tweens::Fade(*blink, 0.15f, 0.4).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    game.needleBlink = &blink->GetObject();
    Image* pointer = ui::CreateImage(holder, "Pointer", {34, 46}, pointerAt,
                                     SpriteShapes::RoundedRect(34, 46, 8, style::kText, 3, style::kBlack));
    pointer->SetRaycastTarget(false);
}

void BuildPositions(Object* canvas, YellowVeradiver& game) {
    const SpritePtr empty = SpriteShapes::RoundedRect(
        static_cast<int>(kPosition), static_cast<int>(kPosition), 16, kPositionFill, 3, kYellow);
    const SpritePtr staked = SpriteShapes::RoundedRect(
        static_cast<int>(kPosition), static_cast<int>(kPosition), 16, kYellow, 3, style::kText);
    const SpritePtr ring =
        SpriteShapes::RoundedRect(static_cast<int>(kPosition) + 16, static_cast<int>(kPosition) + 16, 22,
                                  Color{0, 0, 0, 0}, 6, style::kSuccess);
    for (int n = 0; n < 10; ++n) {
        const Vec2 at{kPositionsPos.x + (static_cast<float>(n % 5) - 2) * kPositionStep,
                      kPositionsPos.y - (n < 5 ? 0.0f : kPositionStep)};
        Image* image = ui::CreateImage(canvas, "Bet" + std::to_string(n), {kPosition, kPosition}, at, empty);
        image->GetObject().AddComponent<Button>();
        Image* highlight =
            ui::CreateImage(&image->GetObject(), "Highlight", {kPosition + 16, kPosition + 16}, {}, ring);
        highlight->SetRaycastTarget(false);
        Text* number =
            ui::CreateText(&image->GetObject(), "Number", "", 44, {kPosition, 56}, {0, 12}, style::kText);
        number->SetBold(true);
        Text* stake = ui::CreateText(&image->GetObject(), "Stake", "", style::kBodySize, {kPosition, 28},
                                     {0, -34}, style::kBlack);
        stake->SetBold(true);
        auto* pos = image->GetObject().AddComponent<YellowFunBetPos>();
        pos->posTxt = number;
        pos->valTxt = stake;
        pos->highlight = &highlight->GetObject();
        pos->ButtonImage = image;
        pos->normalSprite = empty;
        pos->bettedSprite = staked;
        pos->look = {.hoverGlow = false, .exitLog = "Mouse Exit"};
        game.BetPosButtons.push_back(pos);
    }
}

void BuildChips(Object* canvas, YellowVeradiver& game) {
    roulette::ChipRowDef def{.values = {1, 5, 10, 50, 100, 500}, .size = 60};
    def.at = [](size_t k) { return Vec2{kPositionsPos.x + (static_cast<float>(k) - 2.5f) * 90, kChipRow}; };
    roulette::BuildChipRow<YellowFunCoinSelectionManager, YellowFunCoinButton>(
        canvas, game, def, [](YellowFunCoinButton& coin, const roulette::ChipView& chip) {
            coin.buttonImage = chip.image;
            coin.normalSprite = chip.image->GetSprite();
            coin.selectedSprite = art::ChipSprite(60, art::ChipColour(chip.value), true);
        });
}

void BuildButtons(Object* canvas, YellowVeradiver& game) {
    const auto slot = [](float k) { return Vec2{kPositionsPos.x + (k - 1.5f) * 150, kControlRow}; };
    roulette::BuildControls(canvas, game,
                            {.size = kControlSize,
                             .bet = slot(2),
                             .prev = slot(2),
                             .clear = slot(0),
                             .take = slot(3),
                             .zoom = {},
                             .cancel = slot(1),
                             .zoomLabel = "Zoom"});
    game.ZoomButton->GetObject().SetActive(false);  // the game has no zoom
    game.ZoomButton = {};
}

void BuildHistory(Object* canvas, YellowVeradiver& game) {
    const SpritePtr base = SpriteShapes::RoundedRect(64, 64, 10, style::kPanel, 2, kYellow);
    roulette::HistoryDef def{.captionAt = {-560, kHistoryRow + 50}, .cell = 64, .fontSize = 30, .base = base};
    def.at = [](size_t i) { return Vec2{-560 + 78 * static_cast<float>(i), kHistoryRow}; };
    for (const roulette::HistoryCell& cell : roulette::BuildHistoryCells(canvas, def)) {
        RectOf(cell.number->GetObject()).SetAnchoredPosition({0, 8});
        Text* bonus = ui::CreateText(&cell.box->GetObject(), "Bonus", "", style::kSmallSize, {64, 20},
                                     {0, -20}, style::kAccent);
        bonus->SetBold(true);
        auto* box = cell.box->GetObject().AddComponent<YellowFunHistoryBox>();
        box->winNoTxt = cell.number;
        box->bonusTxt = bonus;
        game.HistoryBox.push_back(box);
    }
}

}  // namespace

void BuildYellowVeradiverScene(Scene& scene) {
    Object* canvas = roulette::BuildCanvas(scene);
    auto* game = roulette::AddGame<YellowVeradiver, YellowFunWinManager>(scene, "YellowVeradiver");
    BuildFigures(canvas, *game);
    BuildWheel(canvas, *game);
    BuildPositions(canvas, *game);
    BuildChips(canvas, *game);
    BuildButtons(canvas, *game);
    BuildHistory(canvas, *game);
    game->funGreenCoinAnimClass = roulette::BuildCoinShower(canvas, {0, 0}, {700, 520});
    // Over the wheel, where it covers none of the positions betting may already have opened.
    game->bonusPopup = BuildBonusPopup(canvas, kWheelPos, BuildConfetti(canvas));
}

}  // namespace scenes
