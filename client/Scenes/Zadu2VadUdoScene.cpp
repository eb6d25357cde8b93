// Layout at 1366 x 768. The wheel's numbers lie clockwise from the top, number n at 36 n degrees, so a
// rotation of 36 n puts n under the pointer.
#include "client/Scenes/Zadu2VadUdoScene.h"

#include <string>

#include "SpinGame/CoinFlowAnim.h"
#include "SpinGame/Zadu2VadUdo/D2UZir.h"
#include "SpinGame/Zadu2VadUdo/D2UZirCoin.h"
#include "client/Art/ChipArt.h"
#include "client/Art/TenNumberWheelArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// Builds the whole spin-game screen around one D2UZir component, which is created before any
// widget because each helper fills its fields. Some widgets go straight into the game; others go
// into small components for the wheel, the history cells, the bet positions and the popups, which
// the game then holds. Buttons send clicks back by calling the game's methods. Later elements draw
// over earlier ones, so the coins and popups are built after the wheel and the numbers.
constexpr Vec2 kWheelPos{-360, 10};
constexpr float kWheelDiameter = 430;
constexpr float kHistoryY = 300;
constexpr Vec2 kNumbersPos{300, 90};
constexpr Vec2 kNumberCell{108, 108};
constexpr float kChipRow = -200;
constexpr float kControlRow = -300;
constexpr Vec2 kControlSize{120, 52};
// Used for the chip row and again for the coin colours in BuildCoinFlow, which takes an index
// modulo this list's size, so it must not be empty.
const std::vector<int> kChips{1, 5, 10, 50, 100, 500};
constexpr size_t kHistoryCells = 10;

void BuildFigures(Object* canvas, D2UZir& game) {
    ui::CreateText(canvas, "Title", "Zadu-2-Vad Udo", style::kHeadingSize, {360, 40}, {-500, 352},
                   style::kAccent)
        ->SetBold(true);
    game.balanceTxt = roulette::BuildFigure(canvas, "Balance", {-120, 345}, 190);
    game.totalBetTxt = roulette::BuildFigure(canvas, "Total Bet", {90, 345}, 170);
    game.totalWinTxt = roulette::BuildFigure(canvas, "Win", {290, 345}, 170);
}

void BuildHistory(Object* canvas, D2UZir& game) {
    ui::CreateText(canvas, "HistoryCaption", "Last results", style::kSmallSize, {140, 22}, {-620, kHistoryY},
                   style::kMutedText);
    // Filled in number order, so HistorySprites[n] is the background in the colour of number n.
    for (size_t n = 0; n < 10; ++n)
        game.HistorySprites.push_back(
            SpriteShapes::RoundedRect(40, 40, 8, art::TenNumberColours()[n], 1, style::kFeltLine));
    // Cells are 44 wide and 48 apart, with cell 0 leftmost at x -540 and cell 9 at -108.
    // HistoryBox keeps that left-to-right order.
    for (size_t i = 0; i < kHistoryCells; ++i) {
        Object* cell = ui::CreateElement(canvas, "History" + std::to_string(i), {44, 56},
                                         {-540 + 48 * static_cast<float>(i), kHistoryY});
        auto* item = cell->AddComponent<D2UZirHistoryItem>();
        // Starts without a sprite, and both texts start empty, so a cell has no result until the
        // game fills it in. The number is created after the image at the same offset, so it draws
        // on top.
        item->historyImage = ui::CreateImage(cell, "Image", {40, 40}, {0, 6});
        item->historyImage->SetRaycastTarget(false);
        item->txtWinNo = ui::CreateText(cell, "Number", "", 22, {40, 40}, {0, 6}, style::kText);
        item->txtWinNo->SetBold(true);
        item->txtBonus = ui::CreateText(cell, "Bonus", "", 14, {44, 18}, {0, -22}, style::kAccent);
        game.HistoryBox.push_back(item);
    }
}

void BuildWheel(Object* canvas, D2UZir& game) {
    Object* holder = ui::CreateElement(canvas, "WheelGroup", {kWheelDiameter, kWheelDiameter}, kWheelPos);
    // The ring reaches 12 beyond the disc on each side and is 10 thick, so the disc drawn over it
    // leaves it showing. The 454 is kWheelDiameter + 24 written out; the two must change together.
    game.wheelRingLight = &ui::CreateImage(holder, "RingLight", {kWheelDiameter + 24, kWheelDiameter + 24},
                                           {}, SpriteShapes::Ring(454, 10, style::kAccent))
                               ->GetObject();
    Image* disc = ui::CreateImage(holder, "Wheel", {kWheelDiameter, kWheelDiameter}, {},
                                  art::TenNumberWheelDisc(static_cast<int>(kWheelDiameter)));
    disc->SetRaycastTarget(false);
    // The labels are children of the disc and turn with it, at a radius of 430 * 0.36 = 154.8. The
    // lights, pointer and results hang on the holder instead, so they stay still while the disc
    // turns.
    art::AddTenNumberLabels(&disc->GetObject(), kWheelDiameter * 0.36f, 34);
    auto* wheel = disc->GetObject().AddComponent<D2UZirWheelSpinner>();
    game.wheelSpinner = wheel;
    // Sits at the top at the same radius as the labels, so it frames whichever number has come to
    // rest there: after a rotation of 108 degrees, number 3.
    game.wheelBlackHighlight =
        &ui::CreateImage(holder, "BlackHighlight", {110, 70}, {0, kWheelDiameter * 0.36f},
                         SpriteShapes::RoundedRect(110, 70, 14, Color{0, 0, 0, 0}, 4, style::kText))
             ->GetObject();
    game.wheelCenterRingLight =
        &ui::CreateImage(holder, "CenterLight", {100, 100}, {}, SpriteShapes::Ring(100, 6, style::kAccent))
             ->GetObject();
    // Centred 8 above the rim and 40 high, so it overlaps the disc by 12 and visibly touches the
    // winning sector.
    ui::CreateImage(holder, "Pointer", {36, 40}, {0, kWheelDiameter / 2 + 8},
                    SpriteShapes::RoundedRect(36, 40, 6, style::kText, 2, style::kBlack));

    wheel->BonusAnim =
        &ui::CreateText(holder, "Spinning", "Bonus?", style::kBodySize, {100, 30}, {0, 0}, style::kAccent)
             ->GetObject();
    Image* bonus = ui::CreateImage(holder, "FinalBonus", {150, 70}, {0, 0});
    bonus->SetRaycastTarget(false);
    wheel->FinalBonus = bonus;
    wheel->RectFinalBonus = &RectOf(bonus->GetObject());
    // The bound is inclusive, so bonusSprites can be indexed by any picture number from 0 up to
    // kHighestBonusPicture. Pictures 0 and 1 get the plain panel colour, and the accent colour
    // begins at 2.
    for (int m = 0; m <= D2UZirWheelSpinner::kHighestBonusPicture; ++m)
        wheel->bonusSprites.push_back(
            SpriteShapes::RoundedRect(150, 70, 16, m > 1 ? style::kAccent : style::kPanel, 3, style::kText));
    // A child of the bonus picture, so it moves, scales and hides along with it.
    Text* multiplier =
        ui::CreateText(&bonus->GetObject(), "Multiplier", "", 40, {150, 70}, {}, style::kBlack);
    multiplier->SetBold(true);
    wheel->FinalWinNoTxt = ui::CreateText(holder, "WinNumber", "", 72, {120, 90}, {0, 20}, style::kText);
    wheel->FinalWinNoTxt->SetBold(true);
    wheel->RectFinalWinNoTxt = &RectOf(wheel->FinalWinNoTxt->GetObject());
    wheel->FinalBonusTxt = multiplier;
}

void BuildNumbers(Object* canvas, D2UZir& game) {
    for (int n = 0; n < 10; ++n) {
        // Two rows of five: n % 5 picks the column and n < 5 the upper row. Number 7 is in column
        // 2 of the lower row, at x 300 + 0 * 116 = 300 and y 90 - 60 = 30.
        const Vec2 at{kNumbersPos.x + (static_cast<float>(n % 5) - 2) * (kNumberCell.x + 8),
                      kNumbersPos.y + (n < 5 ? 60.0f : -60.0f)};
        Button* button = roulette::BuildControl(canvas, "Number " + std::to_string(n), std::to_string(n), at,
                                                art::TenNumberColours()[n], kNumberCell);
        auto* pos = button->GetObject().AddComponent<D2UZirBetPos>();
        // Equals the position's place in BetPosButtons, because the loop appends in number order;
        // keep the two in step.
        pos->betIndex = n;
        // An outline only, 10 larger than the cell (108 + 10 = 118) with a clear fill. It covers
        // the button, so it must not take raycasts or it would catch the clicks.
        Image* glow =
            ui::CreateImage(&button->GetObject(), "Highlight", kNumberCell + Vec2{10, 10}, {},
                            SpriteShapes::RoundedRect(118, 118, 16, Color{0, 0, 0, 0}, 5, style::kAccent));
        glow->SetRaycastTarget(false);
        pos->HighlightObject = &glow->GetObject();
        Image* stake =
            ui::CreateImage(&button->GetObject(), "Stake", {62, 30}, {0, -34},
                            SpriteShapes::RoundedRect(62, 30, 12, style::kBlack, 1, style::kAccent));
        stake->SetRaycastTarget(false);
        // Hangs on the stake plate rather than the button, so showing or hiding the plate takes
        // the amount with it.
        pos->valTxt = ui::CreateText(&stake->GetObject(), "Value", "", 20, {62, 30}, {}, style::kAccent);
        pos->valTxt->SetBold(true);
        game.BetPosButtons.push_back(pos);
    }
    game.OddButton =
        roulette::BuildControl(canvas, "Odd", "Odd", {kNumbersPos.x - 120, -80}, style::kButton, {200, 52});
    game.EvenButton =
        roulette::BuildControl(canvas, "Even", "Even", {kNumbersPos.x + 120, -80}, style::kButton, {200, 52});
    game.OddButton->AddClickListener(game, [&game](Button&) { game.ODDButton_Clicked(); });
    game.EvenButton->AddClickListener(game, [&game](Button&) { game.EVENButton_Clicked(); });
}

void BuildChips(Object* canvas, D2UZir& game) {
    roulette::ChipRowDef def{.values = kChips, .size = 60, .glow = true};
    // Six chips run from x 60 to 460; at 60 wide and 80 apart they leave gaps of 20.
    def.at = [](size_t k) { return Vec2{60 + 80 * static_cast<float>(k), kChipRow}; };
    roulette::BuildSpinChipRow<D2UZirCoinSelectionManager, D2UZirCoin>(canvas, game, def);
}

void BuildControls(Object* canvas, D2UZir& game) {
    // Slots are 132 apart for controls 120 wide, leaving 12 between neighbours. Slots 3 and 7 stay
    // empty to set apart the betting buttons, the auto-spin counter and Spin.
    const auto slot = [](int i) { return Vec2{-560 + 132 * static_cast<float>(i), kControlRow}; };
    auto control = [&](const char* name, const char* label, int i, Color colour) {
        return roulette::BuildControl(canvas, name, label, slot(i), colour, kControlSize);
    };
    game.DoubleButton = control("Double", "Double", 0, style::kButton);
    game.RepeatButton = control("Repeat", "Repeat", 1, style::kButton);
    game.ClearButton = control("Clear", "Clear", 2, style::kButton);
    game.MinusButton = control("Minus", "-", 4, style::kPanelBorder);
    game.autoSpinCountTxt =
        ui::CreateText(canvas, "AutoSpinCount", "1", style::kHeadingSize, {100, 52}, slot(5), style::kText);
    game.autoSpinCountTxt->SetBold(true);
    ui::CreateText(canvas, "AutoSpinCaption", "Auto spins", style::kSmallSize, {140, 22},
                   slot(5) + Vec2{0, 40}, style::kMutedText);
    game.PlusButton = control("Plus", "+", 6, style::kPanelBorder);
    game.SpinButton = control("Spin", "Spin", 8, style::kSuccess);
    // Shares slot 8 with Spin and, being made later, lies over it, so only one of the two should
    // be shown at a time.
    game.StopButton = control("Stop", "Stop", 8, style::kDanger);
    game.CloseButton =
        roulette::BuildControl(canvas, "Exit", "Exit", {600, 345}, style::kDanger, kControlSize);

    // Capturing the reference parameter binds to the game component itself, so these handlers
    // remain valid after this function returns, for as long as the component lives. The Repeat
    // button calls PrevButtonClick.
    game.DoubleButton->AddClickListener(game, [&game](Button&) { game.DoubleButtonClick(); });
    game.RepeatButton->AddClickListener(game, [&game](Button&) { game.PrevButtonClick(); });
    game.ClearButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
    game.MinusButton->AddClickListener(game, [&game](Button&) { game.MINUSButtonClicked(); });
    game.PlusButton->AddClickListener(game, [&game](Button&) { game.PLUSButtonClicked(); });
    game.SpinButton->AddClickListener(game, [&game](Button&) { game.SpinButtonClick(); });
    game.StopButton->AddClickListener(game, [&game](Button&) { game.StopButtonClick(); });
    game.CloseButton->AddClickListener(game, [&game](Button&) { game.exitButton_clicked(); });
}

void BuildPopups(Object* canvas, D2UZir& game) {
    auto* popup = canvas->CreateChild("Popup")->AddComponent<S2WPopupMessage>();
    // The colours and the texts both have six entries, so a new message needs an entry in each
    // list.
    roulette::BuildPictureMessage(
        canvas, *popup, kNumbersPos,
        {style::kButton, style::kSuccess, style::kAccent, style::kDanger, style::kDanger, style::kPanel},
        {"PLACE YOUR BETS", "BET ACCEPTED", "LAST CALL", "NO MORE BETS", "TOP UP YOUR BALANCE",
         "PLEASE WAIT"});
    game.Popupmsg = popup;

    // The component lives on its own object while the box is a separate child of the canvas, so
    // hiding or scaling the box leaves the component's object untouched.
    auto* win = canvas->CreateChild("WinPopup")->AddComponent<D2UZirWinPopup>();
    Image* box = ui::CreateImage(canvas, "WinBox", {360, 130}, {kWheelPos.x, kWheelPos.y - 40},
                                 SpriteShapes::RoundedRect(360, 130, 22, style::kSuccess, 4, style::kAccent));
    box->SetRaycastTarget(false);
    ui::CreateText(&box->GetObject(), "Caption", "YOU WON", style::kBodySize, {340, 30}, {0, 36},
                   style::kText);
    win->winTxt = ui::CreateText(&box->GetObject(), "Amount", "", 48, {340, 60}, {0, -14}, style::kText);
    win->winTxt->SetBold(true);
    win->popup = &RectOf(box->GetObject());
    game.WinPopupClass = win;
}

void BuildCoinFlow(Object* canvas, D2UZir& game) {
    Object* flow = ui::CreateElement(canvas, "CoinFlow", {300, 300}, {kWheelPos.x, kWheelPos.y});
    auto* anim = flow->AddComponent<CoinFlowAnim>();
    // Eight coins spread from x -105 to 105, with heights cycling through -60, -48 and -36.
    // Colours wrap round the six chips, so coins 6 and 7 repeat those of chips 1 and 5.
    for (int i = 0; i < 8; ++i) {
        Image* coin =
            ui::CreateImage(flow, "Coin" + std::to_string(i), {34, 34},
                            {-105 + 30 * static_cast<float>(i), -60 + 12 * static_cast<float>(i % 3)},
                            art::ChipSprite(34, art::ChipColour(kChips[i % kChips.size()])));
        coin->SetRaycastTarget(false);
        anim->coins.push_back(coin);
    }
    game.CoinFlow = flow;
}

}  // namespace

void BuildZadu2VadUdoScene(Scene& scene) {
    Object* canvas = roulette::BuildCanvas(scene);
    auto* game = scene.CreateObject("Zadu2VadUdo")->AddComponent<D2UZir>();
    BuildFigures(canvas, *game);
    BuildHistory(canvas, *game);
    BuildWheel(canvas, *game);
    BuildNumbers(canvas, *game);
    BuildChips(canvas, *game);
    BuildControls(canvas, *game);
    BuildCoinFlow(canvas, *game);
    BuildPopups(canvas, *game);
    // The confetti is an argument, so it is built before the popup that receives it.
    game->bonusPopup = BuildBonusPopup(canvas, {0, 40}, BuildConfetti(canvas));
}

}  // namespace scenes
