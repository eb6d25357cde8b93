// What the two ten-number wheel scenes build alike: the wheel with its rim, numbers and pointer and the
// bonus picture in its hub, the ten number positions in two rows of five, and the history strip with its
// bonus labels, each wired to the game's own classes. Each scene passes its colours and places and adds
// its own pieces (needle blink, number board, chips, buttons).
#pragma once

#include <string>
#include <vector>

#include "TakeGame/TakeGameController.h"
#include "TakeGame/veradiver/TenNumberWheelSpinner.h"
#include "TakeGame/veradiver/VeradiverBetPos.h"
#include "TakeGame/veradiver/VeradiverBonusAnim.h"
#include "TakeGame/veradiver/VeradiverHistoryBox.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace scenes::veradiver {

// Where both scenes put what lies right of the wheel and along the top and the bottom.
namespace layout {
inline constexpr platform::Vec2 kPositionsPos{225, 180};  // the middle of the upper row of positions
inline constexpr float kChipRow = -68;
inline constexpr float kControlRow = -178;
inline constexpr platform::Vec2 kHistoryPos{-560, -318};  // the first history cell
inline constexpr platform::Vec2 kControlSize{136, 54};
inline constexpr platform::Vec2 kClockAt{400, 345};
}  // namespace layout

struct WheelDef {
    platform::Vec2 at;
    float diameter = 440;
    platform::Color rim;
};

struct WheelView {
    platform::Object* holder = nullptr;  // "WheelGroup", centred on the wheel
    platform::Object* disc = nullptr;    // "Wheel", the object the spinner turns
    platform::Vec2 pointerAt;            // in the holder
};

// The rim, the disc with its numbers, and the pointer on top (built last, over the disc).
WheelView BuildWheel(platform::Object* canvas, const WheelDef& def);
void BuildPointer(const WheelView& wheel);

// The running animation and the final picture of a bonus picture.
void FillBonusPicture(VeradiverBonusAnim& anim);

// The bonus picture "BonusPicture" in the hub.
template <class Anim>
Anim* BuildBonusPicture(const WheelView& wheel) {
    auto* anim = platform::ui::CreateElement(wheel.holder, "BonusPicture", {120, 120})->AddComponent<Anim>();
    FillBonusPicture(*anim);
    return anim;
}

// `spinStarted` starts the bonus animation; the stop reaches the controller.
template <class Spinner, class Anim>
Spinner* AttachSpinner(const WheelView& wheel, TakeGameController& game, Anim& bonus) {
    auto* spinner = wheel.disc->AddComponent<Spinner>();
    spinner->spinStarted = [ref = platform::Ref<Anim>(&bonus)] {
        if (ref) ref->startBonusAnim();
    };
    spinner->rotationCompleted = [ref = platform::Ref<TakeGameController>(&game)] {
        if (ref) ref->WheelRotationCompleted();
    };
    game.wheelSpinner = spinner;
    return spinner;
}

struct PositionsDef {
    platform::Vec2 at;  // of the middle of the upper row
    float size = 112;
    float step = 124;
    platform::SpritePtr face;       // the position's picture
    platform::SpritePtr highlight;  // the win highlight over it
    platform::Color numberColour, stakeColour;
};

struct PositionView {
    platform::Image* image = nullptr;  // "Bet<n>", with its Button
    platform::Image* highlight = nullptr;
};

// "Bet0" .. "Bet9" with a `Pos` each (number label, stake label, hidden highlight), in number order.
std::vector<PositionView> BuildPositionImages(platform::Object* canvas, const PositionsDef& def);

template <class Pos>
std::vector<Pos*> BuildPositions(platform::Object* canvas, TakeGameController& game,
                                 const PositionsDef& def) {
    std::vector<Pos*> positions;
    for (const PositionView& view : BuildPositionImages(canvas, def)) {
        auto* pos = view.image->GetObject().template AddComponent<Pos>();
        pos->posTxt = view.image->GetObject().Find("Number")->template GetComponent<platform::Text>();
        pos->valTxt = view.image->GetObject().Find("Stake")->template GetComponent<platform::Text>();
        pos->highlight = &view.highlight->GetObject();
        pos->look = {.hoverGlow = false, .exitLog = "Mouse Exit"};
        game.BetPosButtons.push_back(pos);
        positions.push_back(pos);
    }
    return positions;
}

// Clear, the game's second control (Cancel or Double), Bet and Prev sharing a place, and Take, in that
// order along a row centred on `rowMiddle`; no zoom.
void BuildButtons(platform::Object* canvas, TakeGameController& game, platform::Vec2 rowMiddle,
                  platform::Vec2 size, bool doubleUp);

// The number moved up and a bonus label put under it.
platform::Text* AddBonusLabel(const roulette::HistoryCell& cell);

// The history strip: `count` cells from `firstAt` rightwards, each with its number and bonus label.
template <class Box>
std::vector<platform::Ref<Box>> BuildHistory(platform::Object* canvas, platform::Vec2 firstAt,
                                             platform::Color border) {
    roulette::HistoryDef def{
        .captionAt = {firstAt.x, firstAt.y + 50},
        .cell = 64,
        .fontSize = 30,
        .base = platform::SpriteShapes::RoundedRect(64, 64, 10, style::kPanel, 2, border)};
    def.at = [firstAt](size_t i) {
        return platform::Vec2{firstAt.x + 78 * static_cast<float>(i), firstAt.y};
    };
    std::vector<platform::Ref<Box>> boxes;
    for (const roulette::HistoryCell& cell : roulette::BuildHistoryCells(canvas, def)) {
        auto* box = cell.box->GetObject().template AddComponent<Box>();
        box->winNoTxt = cell.number;
        box->bonusTxt = AddBonusLabel(cell);
        boxes.push_back(box);
    }
    return boxes;
}
}  // namespace scenes::veradiver
