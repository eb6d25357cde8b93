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
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

constexpr Vec2 kTablePos{245, 75};
constexpr Vec2 kTableCell{54, 54};
constexpr Vec2 kWheelPos{-385, 130};
constexpr float kWheelScale = 0.78f;
constexpr Vec2 kRingPos{-385, -150};
constexpr float kRingDiameter = 150;
constexpr float kCallBetRow = -128;
constexpr float kChipRow = -262;
constexpr float kControlRow = -338;
constexpr Vec2 kControlSize{140, 52};
constexpr float kHistoryX = -625;
constexpr float kHistoryTop = 250;
constexpr float kHistoryCell = 26;
// The chips; the ninth (index 8) is the eraser.
const std::vector<int> kChips{2, 5, 10, 50, 100, 500, 1000, 5000, 0};
// The chip pictures of a stake, smallest first.
constexpr std::array<int, 7> kStakeChips{1, 5, 10, 50, 100, 500, 1000};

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

void BuildHistory(Object* canvas, BrownRoulette& game) {
    auto* history = canvas->CreateChild("History")->AddComponent<RouletteHistoryManager>();
    ui::CreateText(canvas, "HistoryCaption", "Last 12", style::kSmallSize, {120, 22},
                   {kHistoryX, kHistoryTop + 26}, style::kMutedText);
    const std::array<Color, 3> colours{style::kBlack, style::kGreen, style::kRed};
    std::array<std::vector<Ref<Text>>*, 3> columns{&history->BlackHistory, &history->GreenHistory,
                                                   &history->RedHistory};
    for (size_t c = 0; c < 3; ++c) {
        for (size_t row = 0; row < RouletteHistoryManager::kRows; ++row) {
            const Vec2 at{kHistoryX + (static_cast<float>(c) - 1) * (kHistoryCell + 4),
                          kHistoryTop - static_cast<float>(row) * (kHistoryCell + 3)};
            Image* cell =
                ui::CreateImage(canvas, "History" + std::to_string(c) + "-" + std::to_string(row),
                                {kHistoryCell, kHistoryCell}, at,
                                SpriteShapes::RoundedRect(26, 26, 5, colours[c], 1, style::kFeltLine));
            Text* number = ui::CreateText(&cell->GetObject(), "Number", "", 14, {kHistoryCell, kHistoryCell},
                                          {}, style::kText);
            number->SetBold(true);
            columns[c]->push_back(number);
        }
    }
    game.Historymanager = history;
}

void BuildWheel(Object* canvas, BrownRoulette& game) {
    Object* group = ui::CreateElement(canvas, "WheelGroup", {420, 420}, kWheelPos);
    RectOf(*group).SetLocalScale({kWheelScale, kWheelScale});
    Object* tilt = ui::CreateElement(group, "Tilt", {420, 420});
    auto* wheel = group->AddComponent<SpinRoulette>();
    const float diameter = 2 * static_cast<float>(wheel->def.wheel.ballRadius) / art::kWheelPocketRadius;
    const roulette::WheelView disc = roulette::BuildWheelDisc(
        tilt, {.wheelOrder = wheel->def.wheel.wheelOrder, .diameter = diameter, .doubleZero = false}, 22,
        static_cast<float>(wheel->def.wheel.ballRadius));
    wheel->wheel = disc.disc;
    wheel->tiltHolder = roulette::RectPtr(tilt);
    wheel->ballPivot = disc.pivot;
    wheel->ball = disc.ball;
    game.wheelSpinner = wheel;

    game.finalWinNoTxt =
        ui::CreateText(canvas, "WinNumber", "", 46, {120, 56}, {kWheelPos.x, -18}, style::kText);
    game.finalWinNoTxt->SetBold(true);

    // The flat ring: the numbers turned with it and a marker ball over the top number at rest.
    Object* ringHolder = ui::CreateElement(canvas, "RoundWheel", {kRingDiameter, kRingDiameter}, kRingPos);
    Object* ring = art::BuildRouletteWheel(
        ringHolder,
        {.wheelOrder = wheel->def.wheel.wheelOrder, .diameter = kRingDiameter, .doubleZero = false});
    Image* marker = ui::CreateImage(ringHolder, "WinBall", {14, 14}, {0, kRingDiameter * 0.5f * 0.7f},
                                    art::RouletteBall(14));
    auto* round = ringHolder->AddComponent<BrownRoundRouletteWheel>();
    round->roundWheel = roulette::RectPtr(ring);
    round->winBall = &marker->GetObject();
    round->mainNumber = [main = platform::Ref<SpinRoulette>(wheel)]() -> std::optional<int> {
        if (!main) return std::nullopt;
        return main->winningNumber();
    };
    round->def.wheelOrder = wheel->def.wheel.wheelOrder;
    wheel->roundWheel = round;
}

std::vector<SpritePtr> StakeChipSprites(int diameter) {
    std::vector<SpritePtr> sprites;
    for (int value : kStakeChips) sprites.push_back(art::ChipSprite(diameter, art::ChipColour(value)));
    return sprites;
}

void BuildTable(Object* canvas, BrownRoulette& game, const RouletteTable& table) {
    RouletteTableView view =
        RouletteTableView::Build(canvas, table, {.cell = kTableCell, .position = kTablePos});
    const std::vector<SpritePtr> small = StakeChipSprites(static_cast<int>(kTableCell.x * 0.46f));
    const std::vector<SpritePtr> large = StakeChipSprites(static_cast<int>(kTableCell.x * 0.52f));
    std::vector<RouletteBetPos*> positions;
    for (size_t i = 0; i < view.spots.size(); ++i) {
        const RouletteSpotView& s = view.spots[i];
        auto* pos = s.spot->AddComponent<RouletteBetPos>();
        pos->Type = table.Position(i).type;
        pos->betposName = table.Position(i).name;
        pos->betIndex = static_cast<int>(i);
        pos->coin = s.coin;
        pos->valTxt = s.valTxt;
        pos->winMarker = s.winMarker;
        pos->glow = {Ref<Object>(s.glow)};
        pos->dispCoin =
            table.Position(i).numbers.size() >= 2 && table.Position(i).numbers.size() <= 6 ? small : large;
        pos->AssignPayout();
        auto* marker = s.winMarker->AddComponent<RouletteWinMarker>();
        marker->image = s.winMarker->GetComponent<Image>();
        positions.push_back(pos);
        game.BetPosButtons.push_back(pos);
    }
    for (size_t i = 0; i < positions.size(); ++i)
        for (size_t relative : table.Position(i).relatives)
            positions[i]->relatives.push_back(positions[relative]);
    for (size_t straight : table.TablePositions()) game.TablePositions.push_back(positions[straight]);

    const std::vector<RouletteCallBet> calls = RouletteCallBets::SingleZero(table);
    for (size_t k = 0; k < calls.size(); ++k) {
        const Vec2 at{kTablePos.x - 270 + 180 * static_cast<float>(k), kCallBetRow};
        Button* button = roulette::BuildControl(canvas, "Call " + calls[k].name, calls[k].name, at,
                                                style::kPanel, {160, 44});
        auto* group = button->GetObject().AddComponent<NeighbourBetPos>();
        group->betposName = calls[k].name;
        Image* glow =
            ui::CreateImage(&button->GetObject(), "Glow", {168, 52}, {},
                            SpriteShapes::RoundedRect(168, 52, 14, Color{0, 0, 0, 0}, 3, style::kAccent));
        glow->SetRaycastTarget(false);
        glow->GetObject().SetActive(false);
        group->glow = {Ref<Object>(&glow->GetObject())};
        for (size_t member : calls[k].members) group->members.push_back(positions[member]);
        game.NeighbourPositions.push_back(group);
    }
}

void BuildChips(Object* canvas, BrownRoulette& game) {
    roulette::ChipRowDef def{.values = kChips, .size = 56, .glow = true};
    def.at = [](size_t k) { return Vec2{-300 + 72 * static_cast<float>(k), kChipRow}; };
    roulette::BuildSpinChipRow<RouletteCoinSelectionManager, RouletteCoin>(canvas, game, def);
}

void BuildControls(Object* canvas, BrownRoulette& game) {
    const auto slot = [](int i) { return Vec2{-330 + 150 * static_cast<float>(i), kControlRow}; };
    auto control = [&](const char* name, const char* label, int i, Color colour) {
        return roulette::BuildControl(canvas, name, label, slot(i), colour, kControlSize);
    };
    game.RemoveButton = control("Remove", "Remove", 0, style::kButton);
    game.DoubleButton = control("Double", "Double", 1, style::kButton);
    game.RepeatButton = control("Repeat", "Repeat", 2, style::kButton);
    game.ClearButton = control("Clear", "Clear", 3, style::kButton);
    game.SpinButton = control("Spin", "Spin", 4, style::kSuccess);
    game.RulesButton = control("RulesButton", "Rules", 5, style::kPanelBorder);
    game.CloseButton =
        roulette::BuildControl(canvas, "Exit", "Exit", {600, 345}, style::kDanger, kControlSize);

    // Remove takes every stake back at once: the rules only switch it with Double and Clear.
    game.RemoveButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
    game.DoubleButton->AddClickListener(game, [&game](Button&) { game.DoubleButtonClick(); });
    game.RepeatButton->AddClickListener(game, [&game](Button&) { game.PrevButtonClick(); });
    game.ClearButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
    game.SpinButton->AddClickListener(game, [&game](Button&) { game.SpinButtonClick(); });
    game.RulesButton->AddClickListener(game, [&game](Button&) { game.showRules(); });
    game.CloseButton->AddClickListener(game, [&game](Button&) { game.exitButton_clicked(); });
}

void BuildPopup(Object* canvas, BrownRoulette& game) {
    auto* popup = canvas->CreateChild("Popup")->AddComponent<popupMessage>();
    roulette::BuildPictureMessage(
        canvas, *popup, {kTablePos.x, kTablePos.y},
        {style::kButton, style::kSuccess, style::kAccent, style::kDanger, style::kPanel, style::kDanger},
        {"PLACE YOUR BETS", "BET ACCEPTED", "LAST CALL", "NO MORE BETS", "PLEASE WAIT", "MINIMUM BET IS 2"});
    game.Popupmsg = popup;
}

void BuildRules(Object* canvas, BrownRoulette& game) {
    Image* panel =
        ui::CreateImage(canvas, "Rules", {760, 470}, {0, 20},
                        SpriteShapes::RoundedRect(760, 470, 20, style::kPanel, 3, style::kPanelBorder));
    const std::array<const char*, 9> lines{
        "Place chips on the table, then press Spin.",
        "Straight up pays 36, split 18, street and trio 12, corner 9,",
        "line 6, column and dozen 3, red/black, odd/even, 1-18/19-36: 2",
        "(stake included). Up to 5000 on a position, 50000 outside.",
        "Right-click takes one chip back; the eraser clears a position.",
        "Double doubles stakes up to half their limit; Repeat places",
        "the last accepted bet again. Voisins, Tiers, Orphelins and Zero",
        "put one chip on each spot of their sector of the wheel.",
        "A bonus multiplies the win. For amusement only.",
    };
    for (size_t i = 0; i < lines.size(); ++i)
        ui::CreateText(&panel->GetObject(), "Line" + std::to_string(i), lines[i], style::kSmallSize + 2,
                       {720, 30}, {0, 170 - 38 * static_cast<float>(i)}, style::kText);
    Button* close = roulette::BuildControl(&panel->GetObject(), "Close", "Close", {0, -200}, style::kButton,
                                           kControlSize);
    close->AddClickListener(game, [&game](Button&) { game.hideRules(); });
    game.Rules = &panel->GetObject();
}

void BuildCoinFly(Object* canvas, BrownRoulette& game) {
    Object* fly = ui::CreateElement(canvas, "CoinFly", {300, 300}, {250, 200});
    auto* anim = fly->AddComponent<rouletteCoinFlyAnim>();
    for (int i = 0; i < 8; ++i) {
        Image* coin =
            ui::CreateImage(fly, "Coin" + std::to_string(i), {34, 34},
                            {-105 + 30 * static_cast<float>(i), -60 + 12 * static_cast<float>(i % 3)},
                            art::ChipSprite(34, art::ChipColour(kStakeChips[i % 7])));
        coin->SetRaycastTarget(false);
        anim->coins.push_back(coin);
    }
    game.coinFlyAnim = fly;
}

}  // namespace

void BuildBrownRouletteScene(Scene& scene) {
    Object* canvas = roulette::BuildCanvas(scene);
    auto* game = scene.CreateObject("BrownRoulette")->AddComponent<BrownRoulette>();
    const RouletteTable table = RouletteTableBuilder::European();

    BuildHistory(canvas, *game);
    BuildWheel(canvas, *game);
    BuildFigures(canvas, *game);
    BuildTable(canvas, *game, table);
    BuildChips(canvas, *game);
    BuildControls(canvas, *game);
    BuildCoinFly(canvas, *game);
    BuildPopup(canvas, *game);
    BuildRules(canvas, *game);
    game->bonusPopup = BuildBonusPopup(canvas, {0, 40}, BuildConfetti(canvas));
}

}  // namespace scenes
