// Layout at 1366 x 768: a ring of picture tiles (four across, one or two down each side) left of
// centre, running clockwise from the top left as the light does, with the bonus badge in its middle;
// the chips under the ring; history and buttons in the right column; figures and clock along the top.
#include "client/Scenes/ChaseLightScene.h"

#include <string>
#include <vector>

#include "Shell/gameData.h"
#include "TakeGame/ChaseLight/dizirAviro.h"
#include "TakeGame/ChaseLight/zereduza.h"
#include "TakeGame/funGreenCoinAnim.h"
#include "client/Art/ChaseLightArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// Builds one ring-shaped betting screen for two games, with the differences read from each game's
// row: number of positions, title, blink, effect and confetti. The template makes the canvas and
// the game, then the chase, and then the positions, which add themselves to both the game's list
// and the chase's. One index ties everything together: it selects a tile's picture, its place on
// the ring, its bet index and its slot in the chase. When its run is over, the chase reports back
// to the game through a callback. Chips, history and buttons are stored in the game's fields as
// they are made.
constexpr Vec2 kRingCentre{-150, 2};
constexpr float kColumnStep = 130;
constexpr float kTile = 104;
constexpr Vec2 kControlSize{150, 52};
constexpr float kChipRow = -300;
constexpr float kHistoryX = 390;
constexpr Vec2 kClockAt{410, 345};
constexpr Color kLight = Color::FromBytes(255, 236, 120);

// Where position i of n stands on the ring: four along the top and the bottom, the rest down the sides.
Vec2 RingPlace(int i, int n) {
    // Four tiles go along the top and four along the bottom, and the rest are halved between the
    // sides: 10 positions give 1 a side and 3 rows, 12 give 2 a side and 4 rows. The count has to
    // be even and at least 8 for this split to come out.
    const int side = (n - 8) / 2;
    const int rows = side + 2;
    // Four rows are set closer so the ring stays clear of the chips. At 118 the lowest tile centre
    // is 2 - 177 = -175 and its frame ends at -236, above the chips' top edge at -271; at 150 it
    // would end at -284 and overlap them.
    const float rowStep = rows > 3 ? 118.0f : 150.0f;
    // Columns run from 0 to 5 with 2.5 as the middle, so column 0 is at x -475 and column 5 at x
    // 175. The top and bottom rows use columns 1 to 4, which leaves the corners empty.
    const auto x = [](float column) { return kRingCentre.x + (column - 2.5f) * kColumnStep; };
    // Row 0 is the top one. Half the row count less one is the middle, so three rows stand at 152,
    // 2 and -148.
    const auto y = [&](float row) { return kRingCentre.y + ((rows - 1) / 2.0f - row) * rowStep; };
    if (i < 4) return {x(1.0f + static_cast<float>(i)), y(0)};
    if (i < 4 + side) return {x(5), y(static_cast<float>(i - 4 + 1))};
    // The bottom row runs from right to left to keep the path clockwise. With 10 positions, i = 5
    // is in column 4 and i = 8 in column 1.
    if (i < 8 + side) return {x(4.0f - static_cast<float>(i - 4 - side)), y(static_cast<float>(rows - 1))};
    // The left side climbs from the bottom up. With 12 positions, i = 10 is in row 2 and i = 11 in
    // row 1, next to where the path began.
    return {x(0), y(static_cast<float>(rows - 2 - (i - 8 - side)))};
}

void BuildPositions(Object* canvas, ChaseLightGame& game, ChaseWinAnimation& chase) {
    // The count comes from the game's row, so the ring, the pictures and the bet indices all
    // follow one number.
    const int n = game.Row().Positions();
    const std::vector<SpritePtr> pictures = art::ChasePictures(static_cast<int>(kTile), n);
    // The history shows the same pictures as the tiles, in the same order, so an index means the
    // same picture in both.
    game.HistorySprites.assign(pictures.begin(), pictures.end());
    // A clear middle with a border 7 thick. At 122 against the tile's 104 it stands out 9 on each
    // side, so the frame stays visible round the picture.
    const SpritePtr light = SpriteShapes::RoundedRect(
        static_cast<int>(kTile) + 18, static_cast<int>(kTile) + 18, 18, Color{0, 0, 0, 0}, 7, kLight);
    const SpritePtr pill = SpriteShapes::RoundedRect(70, 26, 12, Color{0, 0, 0, 0.7f});
    for (int i = 0; i < n; ++i) {
        const std::string name = "Bet" + std::to_string(i);
        Object* holder = ui::CreateElement(canvas, name, {kTile + 18, kTile + 18}, RingPlace(i, n));
        // The visible parts hang under Target, apart from the holder that takes the touch. Target
        // is what the position is given to work on, so the touch area can keep its size and place.
        Object* target = ui::CreateElement(holder, "Target", {kTile + 18, kTile + 18});
        // Made before the picture so that it lies behind it.
        Image* glow = ui::CreateImage(target, "Glow", {kTile + 18, kTile + 18}, {}, light);
        glow->SetRaycastTarget(false);
        Image* tile =
            ui::CreateImage(target, "Picture", {kTile, kTile}, {}, pictures[static_cast<size_t>(i)]);
        tile->SetRaycastTarget(false);
        // Centred at -52 + 4 = -48, so the plate straddles the tile's lower edge. The stake text
        // uses the same offset and has to move with it.
        Image* stakeBack = ui::CreateImage(target, "StakeBack", {70, 26}, {0, -kTile / 2 + 4}, pill);
        stakeBack->SetRaycastTarget(false);
        platform::Text* stake = ui::CreateText(target, "Stake", "", style::kBodySize, {90, 26},
                                               {0, -kTile / 2 + 4}, style::kAccent);
        stake->SetBold(true);
        // The whole tile takes the touch; its picture and stake do not.
        holder->AddComponent<Image>()->SetColor(Color{0, 0, 0, 0});
        holder->AddComponent<Button>();
        auto* pos = holder->AddComponent<TakeBetPos>();
        pos->betposName = name;
        pos->betIndex = i;
        pos->valTxt = stake;
        pos->glow = {Ref<Object>(&glow->GetObject())};
        pos->target = &RectOf(*target);
        pos->look = {.hoverGlow = false,
                     .disablingClearsHighlight = false,
                     .highlightScale = 1.08f,
                     .exitLog = "Mouse Exit"};
        game.BetPosButtons.push_back(pos);
        // The chase receives the positions in ring order; adding them in another order would make
        // the light jump about.
        chase.slots.push_back(pos);
    }
}

// The badge is handed back as well as stored, because both the game and the chase need it. Its
// image starts with no picture.
ChaseBonusPicture* BuildBonusPicture(Object* canvas, ChaseLightGame& game) {
    Object* holder = ui::CreateElement(canvas, "BonusPicture", {150, 150}, kRingCentre);
    Image* image = ui::CreateImage(holder, "BonusImage", {130, 130}, {}, nullptr);
    image->SetRaycastTarget(false);
    auto* bonus = holder->AddComponent<ChaseBonusPicture>();
    bonus->bonusSprites = art::BonusBadges(130, 10);
    bonus->bonusImage = image;
    game.bonusAnimClass = bonus;
    return bonus;
}

ChaseWinAnimation* BuildChase(Object* canvas, ChaseLightGame& game) {
    auto* chase = canvas->CreateChild("WinAnimation")->AddComponent<ChaseWinAnimation>();
    chase->chase = game.Row().chase;
    // The callback holds a checked reference, so a run that ends after the game object is gone
    // does nothing.
    chase->rotationCompleted = [ref = Ref<ChaseLightGame>(&game)] {
        if (ref) ref->WheelRotationCompleted();
    };
    // The same component fills both roles: the game starts and follows its run through either
    // field.
    game.winAnimationController = chase;
    game.wheelSpinner = chase;
    return chase;
}

void BuildBonusEffect(Object* canvas, ChaseWinAnimation& chase) {
    Image* vfx = ui::CreateImage(canvas, "BonusVFX", {210, 210}, kRingCentre,
                                 SpriteShapes::Ring(210, 14, Color{1, 0.85f, 0.3f, 0.8f}));
    vfx->SetRaycastTarget(false);
    // Two frames at 6 a second, repeating, give a full pulse every third of a second, from a thick
    // gold ring to a thin pale one.
    auto* pulse = vfx->GetObject().AddComponent<FrameAnimation>(
        std::vector<SpritePtr>{SpriteShapes::Ring(210, 14, Color{1, 0.85f, 0.3f, 0.9f}),
                               SpriteShapes::Ring(210, 8, Color{1, 1, 0.6f, 0.6f})},
        6.0f, true);
    (void)pulse;
    chase.bonusVFX = &vfx->GetObject();
}

void BuildChips(Object* canvas, ChaseLightGame& game) {
    roulette::ChipRowDef def{.values = {2, 5, 10, 50, 100, 500, 1000, 0}, .size = 58, .glow = true};
    // The row is centred under the ring: 3.5 is the middle of eight chips, numbered 0 to 7. The
    // first is at -150 - 266 = -416 and the last at 116, with 18 between neighbours. A different
    // number of values needs a different middle.
    def.at = [](size_t k) { return Vec2{kRingCentre.x + (static_cast<float>(k) - 3.5f) * 76, kChipRow}; };
    roulette::BuildChipRow<TakeCoinSelectionManager, ChaseCoinButton>(
        canvas, game, def, [](ChaseCoinButton& coin, const roulette::ChipView& chip) {
            // The glow used here exists because the row's definition asks for it with .glow =
            // true.
            coin.glowImage = &chip.glow->GetObject();
            auto* twinkle = chip.glow->GetObject().AddComponent<FrameAnimation>(
                std::vector<SpritePtr>{SpriteShapes::Circle(70, style::kAccent),
                                       SpriteShapes::Circle(70, Color{1, 0.95f, 0.7f, 1})},
                3.0f, true);
            coin.glowAnimator = twinkle;
        });
}

void BuildButtons(Object* canvas, ChaseLightGame& game) {
    // Bet, Rebet and Take share one place: one of them shows at a time.
    const roulette::ControlsView view = roulette::BuildControls(canvas, game,
                                                                {.size = kControlSize,
                                                                 .bet = {470, -200},
                                                                 .prev = {470, -200},
                                                                 .clear = {390, -275},
                                                                 .take = {470, -200},
                                                                 .zoom = {0, 0},
                                                                 .doubleUp = Vec2{550, -275},
                                                                 .zoomLabel = "Zoom"});
    game.ZoomButton->GetObject().SetActive(false);  // these games have no zoom
    // Cleared after the button is hidden, since the line above still reaches it through this
    // field.
    game.ZoomButton = {};
    (void)view;
    // Finds the text by its child name, so it depends on the controls' builder naming it "Label".
    game.PrevButton->GetObject().Find("Label")->GetComponent<platform::Text>()->SetText("Rebet");
}

void BuildHistory(Object* canvas, ChaseLightGame& game) {
    ui::CreateText(canvas, "HistoryCaption", "Last Results", style::kSmallSize, {300, 22},
                   {kHistoryX + 80, 262}, style::kMutedText);
    const SpritePtr base = SpriteShapes::RoundedRect(140, 62, 10, style::kPanel, 2, style::kPanelBorder);
    for (size_t i = 0; i < 10; ++i) {
        // Fills the left column downwards, then the right one. For i = 7 the whole-number division
        // gives column 1 and the remainder row 2: x 550, y 218 - 144 = 74. The division must stay
        // in whole numbers, before the cast.
        const Vec2 at{kHistoryX + 160 * static_cast<float>(i / 5), 218 - 72 * static_cast<float>(i % 5)};
        Image* cell = ui::CreateImage(canvas, "History" + std::to_string(i), {140, 62}, at, base);
        Image* picture = ui::CreateImage(&cell->GetObject(), "Picture", {52, 52}, {-38, 0});
        platform::Text* bonus = ui::CreateText(&cell->GetObject(), "Bonus", "", style::kBodySize, {70, 28},
                                               {30, -12}, style::kAccent);
        bonus->SetBold(true);
        auto* item = cell->GetObject().AddComponent<ChaseHistoryItem>();
        item->historyImage = picture;
        item->txtBonus = bonus;
        item->labelledBonusFrom = game.Row().labelledBonusFrom;
        // With a position number the cell holds two lines, the number above and the bonus below.
        // Without one the bonus moves up to the middle, and txtPos stays unset.
        if (game.Row().historyPosition) {
            platform::Text* number = ui::CreateText(&cell->GetObject(), "Position", "", style::kBodySize,
                                                    {70, 28}, {30, 13}, style::kText);
            number->SetBold(true);
            item->txtPos = number;
        } else {
            RectOf(bonus->GetObject()).SetAnchoredPosition({30, 0});
        }
        game.HistoryBox.push_back(item);
    }
}

void BuildClock(Object* canvas, ChaseLightGame& game) {
    // Built before the clock's base so that it lies behind it: 96 x 64 against 84 x 52 leaves a
    // rim of 6 showing all round. It starts hidden, and a game without a blink leaves the field
    // unset.
    if (game.Row().round.hasBlink) {
        Image* blink = ui::CreateImage(canvas, "ClockBlink", {96, 64}, kClockAt,
                                       SpriteShapes::RoundedRect(96, 64, 14, style::kDanger));
        blink->SetRaycastTarget(false);
        blink->GetObject().SetActive(false);
        game.clockBaseBlink = &blink->GetObject();
    }
    ui::CreateImage(canvas, "ClockBase", {84, 52}, kClockAt,
                    SpriteShapes::RoundedRect(84, 52, 12, style::kPanel, 2, style::kAccent))
        ->SetRaycastTarget(false);
    game.timerTxt =
        ui::CreateText(canvas, "Timer", "", style::kHeadingSize, {84, 40}, kClockAt, style::kText);
    game.timerTxt->SetBold(true);
}

// Both games share this sequence, and some steps depend on earlier ones: the chase must exist
// before the effect, the badge and the positions are attached to it.
template <class Game>
void BuildChaseLightScene(Scene& scene) {
    Object* canvas = roulette::BuildCanvas(scene, false);  // the game has its own back key
    Game* game = roulette::AddGame<Game, TakeWinManager>(scene, "");
    // The name is set afterwards because it comes from the game's own row, which can be read once
    // the game exists.
    game->GetObject().SetName(game->Row().scene);
    const ChaseLightRow& row = game->Row();

    roulette::BuildTopBar(canvas, *game, row.title, kControlSize);
    if (row.playerName) {
        game->playerNameTxt = ui::CreateText(canvas, "PlayerName", "", style::kSmallSize, {220, 24},
                                             {-560, 318}, style::kMutedText);
    }
    BuildClock(canvas, *game);
    roulette::BuildMessage(canvas, *game, {-60, 300});
    RectOf(game->msgTxt->GetObject()).SetSizeDelta({640, 30});

    ChaseWinAnimation* chase = BuildChase(canvas, *game);
    // The ring of the effect goes in before the badge, which then draws over it at the same
    // centre.
    if (row.bonusEffect) BuildBonusEffect(canvas, *chase);
    chase->bonusAnimClass = BuildBonusPicture(canvas, *game);
    BuildPositions(canvas, *game, *chase);
    BuildChips(canvas, *game);
    BuildHistory(canvas, *game);
    BuildButtons(canvas, *game);
    // Comes after the tiles, chips and buttons so the coins fall in front of them.
    game->coinfallAnim = &roulette::BuildCoinShower(canvas, kRingCentre, {640, 480})->GetObject();
    if (row.confettiOnWin) game->popper = BuildConfetti(canvas);
    canvas->CreateChild("BackKey")->AddComponent<ChaseEscape>()->game = game;
}

}  // namespace

void BuildDizirAviroScene(Scene& scene) {
    BuildChaseLightScene<dizirAviro>(scene);
}

void BuildZereduzaScene(Scene& scene) {
    BuildChaseLightScene<zereduza>(scene);
}

}  // namespace scenes
