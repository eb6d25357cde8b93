// The parts keep the names and places the roulette scenes have always had, so a scene built from them
// is found by the same paths; only the data passed in tells one game's layout from another's.
#include "client/Scenes/RouletteSceneParts.h"

#include "Shell/DynamicCanvasScaler.h"
#include "Shell/escapetolobby.h"
#include "Shell/gotoLobby.h"
#include "client/Art/ChaseLightArt.h"
#include "client/Art/ChipArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/ShellServices.h"
#include "client/Scenes/Style.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes::roulette {

using namespace platform;

namespace {

// The picture's pixel size is the control's own size with fractions dropped, so a {150, 54}
// control gets a 150 by 54 shape. Pass the size the image is shown at, or the corners and border
// will be stretched.
SpritePtr ControlSprite(Vec2 size, int corner, Color fill, int border = 0, Color line = {}) {
    return SpriteShapes::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), corner, fill, border,
                                     line);
}

// The longer the label, the smaller the type, so that it stays inside the chip: 500 gets 20, 1000
// gets 16, and the eraser's 0, which reads "Erase", gets 14. The test for 1000 must come first,
// since 1000 also passes the test for more than 0.
int ChipFontSize(int value) {
    if (value >= 1000) return 16;
    return value > 0 ? 20 : 14;
}

}  // namespace

// The object is dereferenced at once, so it must not be null.
RectTransform* RectPtr(Object* object) {
    return &RectOf(*object);
}

// The services are ensured before the canvas is made. With `backKeyToLobby` false neither
// `escapetolobby` nor `gotoLobby` is added, so code that looks for them on the canvas must allow
// for that.
Object* BuildCanvas(Scene& scene, bool backKeyToLobby) {
    EnsureShellServices(scene);
    Object* canvas = ui::CreateCanvas(scene);
    canvas->AddComponent<DynamicCanvasScaler>();
    // The back key leads from the game to the lobby, unless the game has a back-key handler of its own.
    if (backKeyToLobby)
        canvas->AddComponent<escapetolobby>()->gotoLobbyClass = canvas->AddComponent<gotoLobby>();
    // The backdrop is the first picture made on the canvas, so what a scene adds afterwards is
    // drawn over it. It is made at the reference size and then stretched with the canvas.
    ui::Stretch(
        RectOf(ui::CreateImage(canvas, "Background", style::kReference, {}, nullptr, style::kBackground)
                   ->GetObject()));
    return canvas;
}

// Slot k pairs `fills[k]` with `captions[k]`, so the captions must come in the order of the fills.
// The pictures are appended, so a popup that already holds some would have its pictures shifted
// against its captions.
void BuildPictureMessage(Object* canvas, popupMessage& popup, Vec2 at, const std::array<Color, 6>& fills,
                         std::vector<std::string> captions) {
    // The shapes below repeat 420 and 90 as whole pixels; change them together with this size.
    const Vec2 size{420, 90};
    Image* message =
        ui::CreateImage(canvas, "PopupMessage", size, at,
                        SpriteShapes::RoundedRect(420, 90, 18, style::kPanel, 3, style::kAccent));
    // The panel lies over the table, so it must not catch touches meant for the bets under it.
    message->SetRaycastTarget(false);
    popup.message = &message->GetObject();
    for (Color fill : fills)
        popup.images.push_back(SpriteShapes::RoundedRect(420, 90, 18, fill, 3, style::kText));
    popup.captions = std::move(captions);
    // The caption is a child of the panel, so hiding the panel hides the words too.
    popup.caption =
        ui::CreateText(&message->GetObject(), "Caption", "", style::kHeadingSize, size, {}, style::kText);
    popup.caption->SetBold(true);
}

// The object's name comes from the caption, so "Total Bet" makes "Total BetBox", and rewording a
// caption also changes the path the box is found by. In the 58 high box the caption reaches 25
// above the middle and the value 24 below it, both inside the edge at 29.
Text* BuildFigure(Object* canvas, const std::string& caption, Vec2 at, float width) {
    Image* box = ui::CreateImage(canvas, caption + "Box", {width, 58}, at,
                                 ControlSprite({width, 58}, 10, style::kPanel, 2, style::kPanelBorder));
    ui::CreateText(&box->GetObject(), "Caption", caption, style::kSmallSize, {width, 20}, {0, 15},
                   style::kMutedText);
    Text* value =
        ui::CreateText(&box->GetObject(), "Value", "0", style::kBodySize, {width, 30}, {0, -9}, style::kText);
    value->SetBold(true);
    return value;
}

// The highlight is a child of the button, so it moves and hides with it. Without `glow` no frame
// is made at all.
Button* BuildControl(Object* parent, const std::string& name, const std::string& label, Vec2 at, Color colour,
                     Vec2 size, Object** glow) {
    ui::ButtonDef def(label);
    def.fontSize = 20;
    def.bold = true;
    def.sprite = ControlSprite(size, 12, colour);
    Button* button = ui::CreateButton(parent, name, size, at, def);
    if (glow) {
        // The frame stands 5 out on each side, so a {150, 54} control gets a {160, 64} frame. Its
        // fill is transparent so the label still shows through.
        const Vec2 frameSize = size + Vec2{10, 10};
        Image* frame = ui::CreateImage(&button->GetObject(), "Highlight", frameSize, {},
                                       ControlSprite(frameSize, 15, Color{0, 0, 0, 0}, 3, style::kAccent));
        // The frame covers the whole button, so it must let touches through to it.
        frame->SetRaycastTarget(false);
        *glow = &frame->GetObject();
        (*glow)->SetActive(false);
    }
    return button;
}

Button* BuildTopBar(Object* canvas, TakeGameController& game, const std::string& title, Vec2 controlSize) {
    ui::CreateText(canvas, "Title", title, style::kHeadingSize, {420, 40}, {-470, 352}, style::kAccent)
        ->SetBold(true);
    // The boxes are placed by their centres: Balance spans -215 to -25, Total Bet 5 to 155 and Win
    // 165 to 315. Widening one means checking the gaps of 30 and 10 between them.
    game.balanceTxt = BuildFigure(canvas, "Balance", {-120, 345}, 190);
    game.totalBetTxt = BuildFigure(canvas, "Total Bet", {80, 345}, 150);
    game.totalWinTxt = BuildFigure(canvas, "Win", {240, 345}, 150);
    Button* exit = BuildControl(canvas, "Exit", "Exit", {590, 345}, style::kDanger, controlSize);
    // The handler holds the controller by reference, so it is valid only as long as the controller
    // lives; the same goes for the handlers in BuildControls.
    exit->AddClickListener(game, [&game](Button&) { game.exitButton_clicked(); });
    return exit;
}

void BuildMessage(Object* canvas, TakeGameController& game, Vec2 at) {
    game.msgTxt = ui::CreateText(canvas, "Message", "", style::kBodySize, {820, 30}, at, style::kText);
    game.msgTxt->SetBold(true);
}

void BuildClockBlink(Object* canvas, TakeGameController& game, Vec2 at, Vec2 size, SpritePtr shape) {
    Image* blink = ui::CreateImage(canvas, "ClockBaseBlink", size, at, std::move(shape));
    blink->SetRaycastTarget(false);
    // The fade to 0.2 and back repeats without end and is set up once here, so whoever shows the
    // blink has only to activate the object.
    Tweens::Fade(*blink, 0.2f, 0.3).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    blink->GetObject().SetActive(false);
    game.clockBaseBlink = &blink->GetObject();
}

// Chips are made in the order of `def.values`, and `index` is the place in that list. `def.at`
// must be set, as calling an empty function throws. Names come from the values, so a value listed
// twice gives two objects of the same name.
std::vector<ChipView> BuildChipImages(Object* canvas, const ChipRowDef& def) {
    std::vector<ChipView> chips;
    const Vec2 size{def.size, def.size};
    const int pixels = static_cast<int>(def.size);
    for (size_t k = 0; k < def.values.size(); ++k) {
        ChipView chip{.index = k, .value = def.values[k]};
        const std::string value = std::to_string(chip.value);
        const Vec2 at = def.at(k);
        // The glow is made before its chip so that it lies under it. It is left shown here;
        // BuildSpinChipRow hides it, and needs `def.glow` set because it uses the pointer
        // unchecked.
        if (def.glow) {
            // A chip of 60 gets a disc of 72, which leaves a rim of 6 showing round it.
            chip.glow = ui::CreateImage(canvas, "ChipGlow " + value, size + Vec2{12, 12}, at,
                                        SpriteShapes::Circle(pixels + 12, style::kAccent));
            chip.glow->SetRaycastTarget(false);
        }
        chip.image = ui::CreateImage(canvas, "Chip " + value, size, at,
                                     art::ChipSprite(pixels, art::ChipColour(chip.value)));
        // BuildSpinChipRow later fetches this Button from the chip to bind its click.
        chip.image->GetObject().AddComponent<Button>();
        ui::CreateText(&chip.image->GetObject(), "Label", chip.value > 0 ? value : "Erase",
                       static_cast<float>(ChipFontSize(chip.value)), size, {}, style::kText)
            ->SetBold(true);
        chips.push_back(chip);
    }
    return chips;
}

// The controls are built first, then their highlights are handed to the controller, and the clicks
// are bound last, when the buttons they need exist.
ControlsView BuildControls(Object* canvas, TakeGameController& game, const ControlsDef& def) {
    ControlsView view;
    // These start null so that a layout without Cancel hands the controller a null highlight, not
    // a stray pointer.
    Object *betGlow = nullptr, *prevGlow = nullptr, *clearGlow = nullptr, *cancelGlow = nullptr,
           *takeGlow = nullptr;
    auto control = [&](Object* parent, const char* name, const char* label, Vec2 at, Color colour,
                       Object** glow = nullptr) {
        return BuildControl(parent, name, label, at, colour, def.size, glow);
    };
    game.BetButton = control(canvas, "Bet", "Bet", def.bet, style::kSuccess, &betGlow);
    game.PrevButton = control(canvas, "Prev", "Prev Bet", def.prev, style::kButton, &prevGlow);
    game.CancelBetButton = control(canvas, "Clear", "Clear", def.clear, style::kButton, &clearGlow);
    if (def.cancel)
        game.CancelSpecificBetButton =
            control(canvas, "Cancel", "Cancel", *def.cancel, style::kButton, &cancelGlow);
    if (def.takeInHolder) {
        // The round's rules show and hide Take itself; a layout that moves it moves its holder.
        view.takeHolder = ui::CreateElement(canvas, "TakeHolder", def.size, def.take);
        // Inside the holder Take sits at the centre, because `def.take` has already placed the
        // holder; giving it here too would count the offset twice.
        game.TakeButton = control(view.takeHolder, "Take", "Take", {}, style::kAccent, &takeGlow);
    } else {
        game.TakeButton = control(canvas, "Take", "Take", def.take, style::kAccent, &takeGlow);
    }
    if (def.doubleUp) game.DoubleButton = control(canvas, "Double", "Double", *def.doubleUp, style::kButton);
    game.ZoomButton = control(canvas, "Zoom", def.zoomLabel.c_str(), def.zoom, style::kPanelBorder);
    // Only the width differs from the other controls; the height stays `def.size.y`.
    if (def.zoomWidth > 0) RectOf(game.ZoomButton->GetObject()).SetSizeDelta({def.zoomWidth, def.size.y});
    // The text is found by the child name "Label", so that name must stay as the button factory
    // gives it.
    view.zoomLabel = game.ZoomButton->GetObject().Find("Label")->GetComponent<Text>();
    game.BetButtonAnim = betGlow;
    game.PrevBtnAnim = prevGlow;
    game.CancelBetButtonAnim = clearGlow;
    game.CancelSpecificBetButtonAnim = cancelGlow;
    game.TakeButtonAnim = takeGlow;

    game.BetButton->AddClickListener(game, [&game](Button&) { game.BetButtonClick(); });
    game.PrevButton->AddClickListener(game, [&game](Button&) { game.PrevButtonClick(); });
    game.CancelBetButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
    game.TakeButton->AddClickListener(game, [&game](Button&) { game.takeButtonClicked(); });
    // Cancel and Double may not have been built, so their fields are tested before binding. The
    // four controls above are built in every layout.
    if (game.CancelSpecificBetButton)
        game.CancelSpecificBetButton->AddClickListener(
            game, [&game](Button&) { game.cancelSpecificBetButton_Clicked(); });
    if (game.DoubleButton)
        game.DoubleButton->AddClickListener(game, [&game](Button&) { game.DoubleButtonClick(); });
    return view;
}

// `def.at` must be set unless `count` is 0. The numbers start empty, and the cells come back in
// index order, "History0" first.
std::vector<HistoryCell> BuildHistoryCells(Object* canvas, const HistoryDef& def) {
    ui::CreateText(canvas, "HistoryCaption", "Last Numbers", style::kSmallSize, {320, 22}, def.captionAt,
                   style::kMutedText);
    std::vector<HistoryCell> cells;
    const Vec2 size{def.cell, def.cell};
    for (size_t i = 0; i < def.count; ++i) {
        Image* box = ui::CreateImage(canvas, "History" + std::to_string(i), size, def.at(i), def.base);
        Text* number = ui::CreateText(&box->GetObject(), "Number", "", def.fontSize, size, {}, style::kText);
        number->SetBold(true);
        cells.push_back({box, number});
    }
    return cells;
}

// Disc and pivot are siblings on `tilt`, so each can turn without the other. The ball hangs
// `ballRadius` from the pivot's centre: turning the pivot carries it round, and changing its own
// offset moves it in or out. The pivot is made after the disc, which keeps the ball on top.
WheelView BuildWheelDisc(Object* tilt, const art::RouletteWheelDef& def, float ballSize, float ballRadius) {
    Object* disc = art::BuildRouletteWheel(tilt, def);
    Object* pivot = ui::CreateElement(tilt, "BallPivot", {1, 1});
    Image* ball = ui::CreateImage(pivot, "Ball", {ballSize, ballSize}, {0, ballRadius},
                                  art::RouletteBall(static_cast<int>(ballSize)));
    return {RectPtr(disc), RectPtr(pivot), RectPtr(&ball->GetObject())};
}

funGreenCoinAnim* BuildCoinShower(Object* canvas, Vec2 at, Vec2 size) {
    Object* carrier = canvas->CreateChild("CoinFall");
    Image* coins = ui::CreateImage(carrier, "Coins", size, at);
    coins->SetRaycastTarget(false);
    // The frames are drawn at half the size each way and scaled up by the picture: a {600, 400}
    // shower needs 300 by 200 frames, a quarter of the pixels.
    auto* clip = carrier->AddComponent<FrameAnimation>(
        art::CoinShowerFrames(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2), 24), 12.0f, false);
    clip->SetTarget(coins);
    // The link to the shower is by name only, so renaming `stopCoinAnim` means changing this
    // string too; the compiler won't notice a mismatch.
    clip->SetEndOperation("stopCoinAnim");
    auto* shower = carrier->AddComponent<funGreenCoinAnim>();
    shower->coinAnimImg = &coins->GetObject();
    shower->coinAnimator = clip;
    return shower;
}

BonusPopupAnimator* BuildBonus(Object* canvas, TakeGameController& game) {
    // The confetti is an argument, so it is built before the popup.
    game.bonusPopup = BuildBonusPopup(canvas, {0, 40}, BuildConfetti(canvas));
    return game.bonusPopup.Get();
}

}  // namespace scenes::roulette
