// Layout at 1366 x 768. The boards sit small around the wheels; the layout changer enlarges the one being
// played over the backdrop, so positions only need to be legible once enlarged, and still readable small.
// Enlarged, the Double (left) and the Triple (right, its tabs down its side) stand side by side with their
// titles above them and the Single below them, all three clear of one another, of the figures (left
// column), of the controls (right column) and of the chips (bottom), so any of them may be enlarged at once.
#include "client/Scenes/RoruzoZadScene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Shell/gotoLobby.h"
#include "TakeGame/RoruzoZad/TplFun.h"
#include "TakeGame/RoruzoZad/TplFunCoin.h"
#include "TakeGame/RoruzoZad/TplFunCoinSelectionManager.h"
#include "TakeGame/RoruzoZad/TplFunWinManager.h"
#include "TakeGame/RoruzoZad/TriplePanel.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// Builds the table for a three-digit number game and connects it to two components: the game,
// which receives the bet grids, wheels, texts and buttons, and the layout changer, which receives
// the rectangles it moves along with their enlarged places. BuildRoruzoZadScene creates both
// first, then passes them through the helpers, each of which adds elements and stores pointers.
// The grids for Double and Triple come from one shared builder, and the controls, chips and clock
// blink from the common roulette parts. Creation order is also drawing order, so the backdrop
// comes after the boards and before the wheels.
constexpr float kCell = 30;  // a Double or Triple cell at rest size
constexpr float kSingleCell = 44;
// Ten number cells and one group button to a side: 11 x 30 = 330.
constexpr float kSide = 11 * kCell;  // a Double grid with its group buttons
constexpr float kTabs = 40;          // the Triple's tab column
constexpr Vec2 kDoubleAt{-345, 60};
constexpr Vec2 kTripleAt{350, 60};
constexpr Vec2 kSingleAt{0, -250};
constexpr float kRightColumn = 616;
constexpr float kLeftColumn = -612;
constexpr Vec2 kTimerAt{kRightColumn, 270};
constexpr Vec2 kControlSize{120, 46};
constexpr Vec2 kClearAt{kRightColumn, 40};
constexpr Vec2 kCancelAt{kRightColumn, -15};
// Enlarged places (the changer's scale: x 1.53 Double and Triple, x 2 Single, x 1.5 titles).
constexpr Vec2 kDoubleZoomed{-283, 72};
// At x 1.53 the Double spans 505 and ends near x = -31, while the Triple with its tabs spans 566
// and starts near x = -21. That leaves about 10 between them, so a wider cell or tab column means
// moving these centres too.
constexpr Vec2 kTripleZoomed{262, 72};
// Doubled, the row is 88 high and reaches from y -218 to -306. The enlarged grids end near -180
// and the chip panel starts at -307, so there is hardly any room to shift it.
constexpr Vec2 kSingleZoomed{0, -262};
constexpr float kZoomedTitleY = 350;
constexpr Color kCellColour = Color::FromBytes(28, 60, 44);
constexpr Color kStakedColour = Color::FromBytes(246, 190, 60);
constexpr Color kGroupColour = Color::FromBytes(52, 84, 140);
constexpr Color kHighlight = Color::FromBytes(255, 80, 80);

// Each sprite is drawn once per scene build and shared by the 1,110 bet positions (1,000 Triple,
// 100 Double, 10 Single) instead of being made again for each cell.
struct Art {
    SpritePtr cell = SpriteShapes::RoundedRect(28, 28, 4, kCellColour, 1, style::kFeltLine);
    SpritePtr singleCell = SpriteShapes::RoundedRect(42, 42, 6, kCellColour, 1, style::kFeltLine);
    SpritePtr staked = SpriteShapes::RoundedRect(28, 28, 4, kStakedColour);
    SpritePtr singleStaked = SpriteShapes::RoundedRect(42, 42, 6, kStakedColour);
    SpritePtr highlight = SpriteShapes::RoundedRect(30, 30, 4, Color{0, 0, 0, 0}, 3, kHighlight);
    SpritePtr singleHighlight = SpriteShapes::RoundedRect(44, 44, 6, Color{0, 0, 0, 0}, 3, kHighlight);
    SpritePtr group = SpriteShapes::RoundedRect(28, 28, 4, kGroupColour, 1, style::kPanelBorder);
};

// Stops a decorative image from taking touches, so that a tap reaches the button beneath it, and
// returns the same image so the call can wrap a creation.
Image* Quiet(Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

// Stacks one bet cell from back to front: the plate with its button, the staked plate, the three
// texts and the highlight frame. The texts start empty, since the cell is not told its number
// here; its place in the grid's lists is what identifies it.
TplFunBetPos* BuildPosition(Object* parent, const Art& art, TplFunBoard board, Vec2 at, float size) {
    const bool single = board == TplFunBoard::Single;
    Image* back = ui::CreateImage(parent, "Pos", {size, size}, at, single ? art.singleCell : art.cell);
    Object* holder = &back->GetObject();
    holder->AddComponent<Button>();
    auto* pos = holder->AddComponent<TplFunBetPos>();
    pos->betPosType = board;
    // Two units smaller than the cell, so a rim of the plate behind stays visible around the
    // staked colour.
    pos->baseImage = &Quiet(ui::CreateImage(holder, "Base", {size - 2, size - 2}, {},
                                            single ? art.singleStaked : art.staked))
                          ->GetObject();
    // Text sizes and offsets scale from the cell. In a 30-unit cell the plain label is 12, while
    // on a staked cell the small label is 9 at y +7.2 and the stake 9.6 at y -5.4, one above the
    // other.
    const float label = single ? 20.0f : 12.0f;
    pos->posTxtOut = ui::CreateText(holder, "LabelOut", "", label, {size, size}, {}, style::kText);
    pos->posTxtIn = ui::CreateText(holder, "LabelIn", "", label * 0.75f, {size, size * 0.45f},
                                   {0, size * 0.24f}, style::kBlack);
    pos->valTxt = ui::CreateText(holder, "Stake", "", label * 0.8f, {size, size * 0.5f}, {0, -size * 0.18f},
                                 style::kBlack);
    pos->valTxt->SetBold(true);
    // The frame's sprite has a transparent middle, so it can lie over the texts without hiding
    // them. It is 2 units larger than the cell and overlaps each neighbour by 1.
    Image* light = Quiet(ui::CreateImage(holder, "HighLight", {size + 2, size + 2}, {},
                                         single ? art.singleHighlight : art.highlight));
    pos->highLight = &light->GetObject();
    // The texts cover the whole cell, so they must let touches through to the button on the plate.
    for (Text* text : {pos->posTxtOut.Get(), pos->posTxtIn.Get(), pos->valTxt.Get()})
        text->SetRaycastTarget(false);
    return pos;
}

// Makes one button that stands for a whole row, column or grid. It only returns the component;
// BuildGrid's order of adding decides which cells it stands for.
RowColAll* BuildGroup(Object* parent, const Art& art, const std::string& name, const std::string& label,
                      Vec2 at) {
    Image* back = ui::CreateImage(parent, name, {kCell, kCell}, at, art.group);
    back->GetObject().AddComponent<Button>();
    ui::CreateText(&back->GetObject(), "Label", label, 11, {kCell, kCell}, {}, style::kText)
        ->SetRaycastTarget(false);
    return back->GetObject().AddComponent<RowColAll>();
}

// A 10 x 10 grid with its row buttons down the left, its column buttons along the top and the whole-grid
// button in the corner; the centre of the 11 x 11 cells is the parent's origin.
Double* BuildGrid(Object* parent, const Art& art, TplFunBoard board, int page) {
    auto* grid = parent->AddComponent<Double>();
    // Only the Triple's pages are marked with a type and page number. The Double keeps the
    // component's defaults, and its page argument goes unused.
    if (board == TplFunBoard::Triple) {
        grid->parentType = "Triple";
        grid->TripletabId = page;
    }
    // Columns and rows run from -1 to 9, so subtracting 4 centres the eleven cells on the origin.
    // Cell (0, 0) lands at (-120, 120), the corner button at (-150, 150) and cell (9, 9) at (150,
    // -150). Row numbers grow downwards while y grows upwards, hence the swapped sign.
    const auto at = [](int column, int row) {  // column and row -1: the group buttons
        return Vec2{static_cast<float>(column - 4) * kCell, static_cast<float>(4 - row) * kCell};
    };
    // Cells are added left to right, so Rows[r][c] is the cell in row r and column c.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            grid->Rows[r].push_back(BuildPosition(parent, art, board, at(c, r), kCell));
    // The order in this list is fixed: indices 0 to 9 are the rows, 10 to 19 the columns and 20
    // the whole grid. Adding a button anywhere but at the end shifts the later ones.
    for (int r = 0; r < 10; ++r)
        grid->AllRowColButtons.push_back(
            BuildGroup(parent, art, "Row" + std::to_string(r), "R" + std::to_string(r), at(-1, r)));
    for (int c = 0; c < 10; ++c)
        grid->AllRowColButtons.push_back(
            BuildGroup(parent, art, "Col" + std::to_string(c), "C" + std::to_string(c), at(c, -1)));
    grid->AllRowColButtons.push_back(BuildGroup(parent, art, "All", "All", at(-1, -1)));
    return grid;
}

Object* BuildTitle(Object* canvas, const std::string& name, const std::string& text, Vec2 at) {
    Text* title = ui::CreateText(canvas, name, text, style::kBodySize, {300, 30}, at, style::kAccent);
    title->SetBold(true);
    return &title->GetObject();
}

void BuildBoards(Object* canvas, TplFun& game, TplFunBetLayoutChanger& changer, const Art& art) {
    const float side = kSide;
    // Half the grid is 165, so the title's centre is 185 above the grid's and its 30-high box
    // clears the top edge by 5.
    const float titleAbove = side / 2 + 20;
    // Double.
    Object* doublePanel = ui::CreateElement(canvas, "DoublePanel", {side, side}, kDoubleAt);
    game.doubleBets = BuildGrid(doublePanel, art, TplFunBoard::Double, 0);
    changer.doublePanel = &RectOf(*doublePanel);
    changer.doubleTitle =
        &RectOf(*BuildTitle(canvas, "DoubleTitle", "Double 00-99", kDoubleAt + Vec2{0, titleAbove}));
    changer.zoomedDoublePanelPos = kDoubleZoomed;
    changer.zoomedDoubleTitlePos = {kDoubleZoomed.x, kZoomedTitleY};

    // Triple: ten pages over one another, the tabs down their right side.
    const float pageX = -kTabs / 2;
    // The panel is 370 wide to hold the tabs. Pages are shifted 20 to the left, which leaves the
    // right-hand 40 units free, and the title is shifted by the same amount to stay centred over
    // the grid.
    Object* triplePanel = ui::CreateElement(canvas, "TriplePanel", {side + kTabs, side}, kTripleAt);
    auto* triple = triplePanel->AddComponent<Triple>();
    auto* tabs = triplePanel->AddComponent<TplFunTabSelectionManager>();
    const SpritePtr tabNormal = SpriteShapes::RoundedRect(32, 26, 5, style::kPanel, 1, style::kPanelBorder);
    const SpritePtr tabSelected = SpriteShapes::RoundedRect(32, 26, 5, style::kAccent);
    const SpritePtr border = SpriteShapes::FilledRect(4, 4, style::kText);
    for (int page = 0; page < RoruzoZadBoards::kPages; ++page) {
        Object* pageObject =
            ui::CreateElement(triplePanel, "Page" + std::to_string(page), {side, side}, {pageX, 0});
        // DoublePanels, TriplePanel and Tabs each gain one entry per turn of this loop, so one
        // index means the same page in all three.
        triple->DoublePanels.push_back(BuildGrid(pageObject, art, TplFunBoard::Triple, page));
        auto* frame = pageObject->AddComponent<TriplePanel>();
        frame->PanelId = page;
        // The first edge is the horizontal bar, 336 x 3, and the second the vertical one. Each is
        // placed 168 from the centre and again at the opposite side, giving the order top, bottom,
        // right, left.
        for (Vec2 edge : {Vec2{side + 6, 3}, Vec2{3, side + 6}}) {
            const Vec2 off = edge.x > 3 ? Vec2{0, side / 2 + 3} : Vec2{side / 2 + 3, 0};
            frame->borders.push_back(Quiet(ui::CreateImage(pageObject, "Border", edge, off, border)));
            frame->borders.push_back(Quiet(ui::CreateImage(pageObject, "Border", edge, off * -1.0f, border)));
        }
        tabs->TriplePanel.push_back(pageObject);

        // With a 330 grid this gives x = 167, so the 32-wide tab ends at 183, inside the panel's
        // edge at 185. Tabs are 30 apart, from y 135 for page 0 down to -135 for page 9.
        const Vec2 tabAt{pageX + side / 2 + 6 + 16, (4.5f - static_cast<float>(page)) * 30};
        Image* tabImage =
            ui::CreateImage(triplePanel, "Tab" + std::to_string(page), {32, 26}, tabAt, tabSelected);
        auto* tabButton = tabImage->GetObject().AddComponent<Button>();
        // The image turns transparent when not selected, so a plate under it keeps the tab visible.
        Quiet(ui::CreateImage(triplePanel, "TabPlate" + std::to_string(page), {32, 26}, tabAt, tabNormal));
        // The plate was created after the tab image and would cover it, so the tab is moved back
        // to the front.
        tabImage->GetObject().SetAsLastSibling();
        auto* tab = tabImage->GetObject().AddComponent<TplFunTab>();
        tab->TabButton = tabButton;
        tab->TabId = page;
        // The page number is the hundreds digit: page 3 is named "3xx".
        tab->PosName = std::to_string(page) + "xx";
        tab->PosTxt = ui::CreateText(&tabImage->GetObject(), "Label", "", 11, {32, 26}, {}, style::kText);
        tab->PosTxt->SetRaycastTarget(false);
        tab->buttonImage = tabImage;
        tab->normalSprite = tabNormal;
        tab->selectedSprite = tabSelected;
        // Both pointers are captured by value, so each button keeps the tab made in its own turn
        // of the loop.
        tabButton->AddClickListener(*tabs, [tabs, tab](Button&) { tabs->SelectTab(*tab); });
        tabs->Tabs.push_back(tab);
    }
    game.tripleBets = triple;
    game.tabSelectionManagerClass = tabs;
    changer.triplePanel = &RectOf(*triplePanel);
    changer.tripleTitle =
        &RectOf(*BuildTitle(canvas, "TripleTitle", "Triple 000-999", kTripleAt + Vec2{pageX, titleAbove}));
    changer.zoomedTriplePanelPos = kTripleZoomed;
    // The panel is enlarged about its own centre, so the pages' offset of -20 grows to -30.6 and
    // the title goes to x 231.4. The 1.53 has to match the changer's scale for the Triple.
    changer.zoomedTripleTitlePos = {kTripleZoomed.x + pageX * 1.53f, kZoomedTitleY};

    // Single.
    Object* singlePanel =
        ui::CreateElement(canvas, "SinglePanel", {10 * kSingleCell, kSingleCell}, kSingleAt);
    auto* single = singlePanel->AddComponent<Single>();
    // Subtracting 4.5 centres the ten digits: 0 stands at x -198 and 9 at x 198. They are added in
    // order, so the index is the digit.
    for (int d = 0; d < RoruzoZadBoards::kSingle; ++d)
        single->BetPosButtons.push_back(BuildPosition(singlePanel, art, TplFunBoard::Single,
                                                      {(static_cast<float>(d) - 4.5f) * kSingleCell, 0},
                                                      kSingleCell));
    game.singleBets = single;
    changer.singlePanel = &RectOf(*singlePanel);
    changer.singleTitle = &RectOf(*BuildTitle(canvas, "SingleTitle", "Single 0-9", kSingleAt + Vec2{0, 36}));
    changer.zoomedSinglePanelPos = kSingleZoomed;
    changer.zoomedSingleTitlePos = kSingleZoomed + Vec2{0, 62};
}

// A ten-digit ring: digit i is drawn so that it stands under the pointer when the ring is turned to its
// rest angle (36 x i degrees anticlockwise).
TplFunWheelController* BuildWheel(Object* group, const std::string& name, Vec2 at) {
    constexpr float kRing = 86;
    Image* disc = Quiet(ui::CreateImage(group, name, {kRing, kRing}, at,
                                        SpriteShapes::Circle(static_cast<int>(kRing), style::kPanel)));
    Quiet(ui::CreateImage(&disc->GetObject(), "Rim", {kRing, kRing}, {},
                          SpriteShapes::Ring(static_cast<int>(kRing), 3, style::kAccent)));
    for (int digit = 0; digit < 10; ++digit) {
        // Digit 3 gets -108 degrees, which puts it at about (29.5, -9.6), right of the centre and
        // a little below. Turning the ring 108 degrees anticlockwise brings it to the top.
        const double a = -36.0 * digit * std::numbers::pi / 180;  // clockwise from the top
        const Vec2 place{static_cast<float>(-std::sin(a) * 31), static_cast<float>(std::cos(a) * 31)};
        Text* label = ui::CreateText(&disc->GetObject(), "Digit" + std::to_string(digit),
                                     std::to_string(digit), 16, {22, 22}, place, style::kText);
        label->SetBold(true);
        label->SetRaycastTarget(false);
        // Tilted by the same angle as its place on the ring, so a digit reads upright once it is
        // under the pointer.
        RectOf(label->GetObject()).SetRotation(static_cast<float>(-36.0 * digit));
    }
    // The pointer belongs to the group and not to the disc, so it stays still while the disc and
    // its digits turn.
    Quiet(ui::CreateImage(group, name + "Pointer", {14, 12}, at + Vec2{0, kRing / 2 + 4},
                          SpriteShapes::FilledRect(14, 12, kHighlight)));
    auto* wheel = disc->GetObject().AddComponent<TplFunWheelController>();
    wheel->wheel = &RectOf(disc->GetObject());
    // Must agree with the ten digits drawn above, 36 degrees apart.
    wheel->totalSegments = 10;
    return wheel;
}

void BuildWheels(Object* canvas, TplFun& game, TplFunBetLayoutChanger& changer) {
    // The starting place is the changer's own constant, so the layout and the changer cannot
    // disagree on where the wheels rest.
    Object* group =
        ui::CreateElement(canvas, "WheelGroup", {300, 150}, TplFunBetLayoutChanger::kWheelRestPos);
    Quiet(
        ui::CreateImage(group, "WheelBase", {300, 150}, {},
                        SpriteShapes::RoundedRect(300, 150, 16, style::kBackground, 2, style::kPanelBorder)));
    Image* spinning = Quiet(ui::CreateImage(group, "CenterAnim", {290, 18}, {0, -62},
                                            SpriteShapes::RoundedRect(290, 18, 8, style::kAccent)));
    game.centerAnim = &spinning->GetObject();
    game.wheel1 = BuildWheel(group, "Wheel1", {-96, -4});
    game.wheel2 = BuildWheel(group, "Wheel2", {0, -4});
    game.wheel3 = BuildWheel(group, "Wheel3", {96, -4});
    // One parent for the four texts, so they can be shown or hidden together. It lies at the same
    // height as the bar above and is created later, so the texts draw over it.
    Object* needles = ui::CreateElement(group, "NeedleBlink", {300, 24}, {0, -62});
    const auto needle = [&](const char* name, float x) {
        Text* t = ui::CreateText(needles, name, "", 16, {60, 22}, {x, 0}, style::kAccent);
        t->SetBold(true);
        return t;
    };
    // The x values match the wheels: hundreds under the first, tens under the second, units under
    // the third.
    game.needleTplTxt = needle("Hundreds", -96);
    game.needleDblTxt = needle("Tens", 0);
    game.needleSnglTxt = needle("Units", 96);
    game.needleFullWinNoTxt = needle("Number", 135);
    game.needleBlink = needles;
    changer.wheel = &RectOf(*group);
}

void BuildHistory(Object* canvas, TplFun& game) {
    const SpritePtr cell = SpriteShapes::RoundedRect(36, 22, 4, style::kPanel, 1, style::kPanelBorder);
    // Pointing at the game's own lists lets one loop fill all three strips. The rows come out at y
    // -94, -120 and -146.
    const struct {
        const char* name;
        std::vector<Ref<TplFunHistoryBox>>* strip;
    } strips[] = {
        {"S", &game.SingleHistoryBox}, {"D", &game.DoubleHistoryBox}, {"T", &game.TripleHistoryBox}};
    ui::CreateText(canvas, "HistoryCaption", "Last Results", style::kSmallSize, {200, 20}, {0, -70},
                   style::kMutedText);
    for (size_t s = 0; s < 3; ++s) {
        const float y = -94 - 26 * static_cast<float>(s);
        ui::CreateText(canvas, std::string("History") + strips[s].name, strips[s].name, 14, {20, 22},
                       {-178, y}, style::kMutedText);
        // Boxes run from x -140 to 140 in steps of 40 and are added left to right, so index 0 is
        // the leftmost.
        for (size_t i = 0; i < 8; ++i) {
            Image* box = Quiet(ui::CreateImage(canvas, std::string(strips[s].name) + std::to_string(i),
                                               {36, 22}, {-140 + 40 * static_cast<float>(i), y}, cell));
            auto* item = box->GetObject().AddComponent<TplFunHistoryBox>();
            item->winNoTxt = ui::CreateText(&box->GetObject(), "Number", "", 13, {36, 22}, {}, style::kText);
            strips[s].strip->push_back(item);
        }
    }
}

void BuildClock(Object* canvas, TplFun& game, TplFunBetLayoutChanger& changer) {
    Object* box = ui::CreateElement(canvas, "TimerBox", {110, 56}, kTimerAt);
    // Built before the base so that it lies underneath. At 110 x 56 against 100 x 48, it shows as
    // a rim 5 wide at the sides and 4 at the top and bottom.
    roulette::BuildClockBlink(box, game, {}, {110, 56},
                              SpriteShapes::RoundedRect(110, 56, 12, style::kDanger));
    Quiet(ui::CreateImage(box, "ClockBase", {100, 48}, {},
                          SpriteShapes::RoundedRect(100, 48, 12, style::kPanel, 2, style::kAccent)));
    game.timerTxt = ui::CreateText(box, "Timer", "", style::kHeadingSize, {100, 40}, {}, style::kText);
    game.timerTxt->SetBold(true);
    changer.timerBox = &RectOf(*box);
}

void BuildButtons(Object* canvas, TplFun& game, TplFunBetLayoutChanger& changer) {
    // Bet and prev are given the same place, so they cover one another whenever both are shown.
    roulette::BuildControls(canvas, game,
                            {.size = kControlSize,
                             .bet = {kRightColumn, -250},
                             .prev = {kRightColumn, -250},
                             .clear = kClearAt,
                             .take = {kRightColumn, -190},
                             .zoom = {0, 0},
                             .cancel = kCancelAt,
                             .zoomLabel = "Zoom"});
    // The shared controls come with a single zoom button, which this table replaces. It has to be
    // hidden before the next line clears the reference used to reach it.
    game.ZoomButton->GetObject().SetActive(false);  // the zoom pair stands in its place
    game.ZoomButton = {};
    game.ZoomOnButton = roulette::BuildControl(canvas, "ZoomOn", "Zoom On", {kRightColumn, 190},
                                               style::kPanelBorder, {110, 40});
    game.ZoomOffButton = roulette::BuildControl(canvas, "ZoomOff", "Zoom Off", {kRightColumn, 140},
                                                style::kPanelBorder, {110, 40});
    game.ZoomOnButton->AddClickListener(game, [&game](Button&) { game.ZoomOnClicked(); });
    game.ZoomOffButton->AddClickListener(game, [&game](Button&) { game.ZoomOffClicked(); });
    // Reads buttons that BuildControls stored in the game, so it must come after that call.
    changer.cancelButton = &RectOf(game.CancelBetButton->GetObject());
    changer.cancelSpecificButton = &RectOf(game.CancelSpecificBetButton->GetObject());
}

void BuildPlaceHolders(Object* canvas, TplFunBetLayoutChanger& changer) {
    // Bare elements: they draw nothing and take no touch, and stay shown so their places read true.
    const auto holder = [canvas](const char* name, Vec2 at) {
        // Only the position matters to the changer, so the size is arbitrary.
        return &RectOf(*ui::CreateElement(canvas, name, {10, 10}, at));
    };
    // The clock and the cancel buttons stand in the right column, already clear of every enlarged board:
    // both sets keep them where they are.
    changer.zoomedTimerBox1 = holder("ZoomedTimerBox1", kTimerAt);
    changer.zoomedCancelButton1 = holder("ZoomedCancel1", kClearAt);
    changer.zoomedCancelSpecificButton1 = holder("ZoomedCancelSpecific1", kCancelAt);
    // The second set repeats the places of the first. Both take them from the constants that also
    // place the real controls, so moving a control moves its holders with it.
    changer.zoomedTimerBox2 = holder("ZoomedTimerBox2", kTimerAt);
    changer.zoomedCancelButton2 = holder("ZoomedCancel2", kClearAt);
    changer.zoomedCancelSpecificButton2 = holder("ZoomedCancelSpecific2", kCancelAt);
}

void BuildChips(Object* coinPanel, TplFun& game) {
    roulette::ChipRowDef def{.values = {5, 10, 50, 100, 500, 1000, 0}, .size = 50, .glow = true};
    // The 3 is the middle index of seven chips, which puts them from x -186 to 186, inside the
    // 440-wide panel. Changing the number of values means changing it too.
    def.at = [](size_t k) { return Vec2{(static_cast<float>(k) - 3) * 62, 0}; };
    roulette::BuildChipRow<TplFunCoinSelectionManager, TplFunCoin>(
        coinPanel, game, def, [](TplFunCoin& coin, const roulette::ChipView& chip) {
            // Dereferences the chip's glow image, so it relies on the row being defined with glow
            // on.
            coin.glowImage = &chip.glow->GetObject();
            coin.coinButton = chip.image->GetObject().GetComponent<Button>();
        });
}

}  // namespace

void BuildRoruzoZadScene(Scene& scene) {
    // Everything the layout changer moves shares one parent whose origin is the screen's centre, so the
    // changer's local places (the centre, the zoomed boards) read as screen places.
    Object* canvas = ui::CreateElement(roulette::BuildCanvas(scene), "Layout", style::kReference);
    TplFun* game = roulette::AddGame<TplFun, TplFunWinManager>(scene, "RoruzoZad");
    // Only needed while building: images and tabs are handed the sprite pointers themselves, not a
    // reference to this struct.
    const Art art;

    ui::CreateText(canvas, "Title", "Roruzo Zad", style::kHeadingSize, {240, 40}, {-555, 352}, style::kAccent)
        ->SetBold(true);
    // The figures down the left column, clear of every enlarged board and title.
    game->balanceTxt = roulette::BuildFigure(canvas, "Balance", {kLeftColumn, 270}, 130);
    game->totalBetTxt = roulette::BuildFigure(canvas, "Total Bet", {kLeftColumn, 200}, 130);
    game->totalWinTxt = roulette::BuildFigure(canvas, "Win", {kLeftColumn, 130}, 130);
    Button* exit =
        roulette::BuildControl(canvas, "Exit", "Lobby", {kRightColumn, 345}, style::kDanger, {110, 42});
    // The component lives on the exit button's own object, and the listener below calls it
    // directly.
    auto* lobby = exit->GetObject().AddComponent<gotoLobby>();
    exit->AddClickListener(*lobby, [lobby](Button&) { lobby->moveToLobbyScene(); });
    roulette::BuildMessage(canvas, *game, {0, 296});

    // Created before the helpers run, because most of them store their rectangles in it.
    auto* changer = canvas->AddComponent<TplFunBetLayoutChanger>();
    game->betLayoutChanger = changer;
    BuildBoards(canvas, *game, *changer, art);
    BuildHistory(canvas, *game);
    Object* coinPanel = ui::CreateElement(canvas, "CoinPanel", {440, 56}, {-10, -335});
    BuildChips(coinPanel, *game);
    changer->coinPanel = &RectOf(*coinPanel);
    BuildButtons(canvas, *game, *changer);
    changer->exitButton = &RectOf(exit->GetObject());
    BuildClock(canvas, *game, *changer);
    BuildPlaceHolders(canvas, *changer);

    // Opaque black over the whole layout. Being created after the boards, chips, buttons and
    // clock, it starts out in front of them.
    Image* black = ui::CreateImage(canvas, "BlackImage", style::kReference, {}, nullptr, Color{0, 0, 0, 1});
    ui::Stretch(RectOf(black->GetObject()));
    // The backdrop lets touches through, so another board can still be tapped (and enlarged) while one is.
    black->SetRaycastTarget(false);
    changer->BlackImage = black;
    // Built after the backdrop, so the wheels draw in front of it.
    BuildWheels(canvas, *game, *changer);
    // Last of all, so the bonus display is created in front of the wheels as well.
    roulette::BuildBonus(canvas, *game);
}

}  // namespace scenes
