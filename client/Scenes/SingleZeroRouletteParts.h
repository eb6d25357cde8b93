// What the single-zero roulette scenes of the spin and socket families build alike, on a controller of
// either family with the roulette widgets' references: the history columns, the 156 positions on the
// drawn table with the call bets below, the chip row with the eraser last, the picture message, the
// rules panel, the flying coins, and the tilted wheel's disc with the flat number ring beside it. Each
// game's scene places them and wires its own wheel components.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Roulette/NeighbourBetPos.h"
#include "Roulette/RouletteBetPos.h"
#include "Roulette/RouletteCallBets.h"
#include "Roulette/RouletteCoin.h"
#include "Roulette/RouletteCoinSelectionManager.h"
#include "Roulette/RouletteHistoryManager.h"
#include "Roulette/RouletteTable.h"
#include "Roulette/RouletteWinMarker.h"
#include "Roulette/popupMessage.h"
#include "Roulette/rouletteCoinFlyAnim.h"
#include "client/Art/ChipArt.h"
#include "client/Art/RouletteWheelArt.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/RouletteTableView.h"
#include "client/Scenes/Style.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes::singlezero {

// The chips; the ninth (index 8) is the eraser.
inline const std::vector<int> kChips{2, 5, 10, 50, 100, 500, 1000, 5000, 0};
// The chip pictures of a stake, smallest first.
inline constexpr std::array<int, 7> kStakeChips{1, 5, 10, 50, 100, 500, 1000};

struct TableDef {
    platform::Vec2 position;
    platform::Vec2 cell{54, 54};
    float callBetRow = 0;
    platform::Color callBetColour = style::kPanel;
};

struct HistoryPlace {
    float x = 0, top = 0, cell = 26;
};

std::vector<platform::SpritePtr> StakeChipSprites(int diameter);

// The three colour columns of the last numbers.
RouletteHistoryManager* BuildHistory(platform::Object* canvas, const HistoryPlace& place);

// The picture message with the games' six captions, centred at `at`.
popupMessage* BuildPopup(platform::Object* canvas, platform::Vec2 at);

// The flying coins over the table.
platform::Object* BuildCoinFly(platform::Object* canvas, platform::Vec2 at);

// A rules panel with these lines and a Close button; returns the panel and hands back the button.
platform::Object* BuildRulesPanel(platform::Object* canvas, const std::vector<std::string>& lines,
                                  platform::Button** close);

struct WheelDef {
    platform::Vec2 position;
    float scale = 0.78f;
    float ballRadius = 130;
    std::vector<int> wheelOrder;
    platform::Vec2 ringPosition;
    float ringDiameter = 150;
};

struct WheelViews {
    roulette::WheelView disc;
    platform::RectTransform* tilt = nullptr;
    platform::Object* group = nullptr;  // holds the wheel's component
    platform::RectTransform* ring = nullptr;
    platform::Object* ringHolder = nullptr;  // holds the ring's component
    platform::Object* ringBall = nullptr;
};

WheelViews BuildWheelAndRing(platform::Object* canvas, const WheelDef& def);

// Every position of the table as a `BetPos` in wire order, its relatives and win marker, the straight
// positions by number, and the call bets as `GroupPos` below the table.
template <class BetPos, class GroupPos, class Game>
void BuildTable(platform::Object* canvas, Game& game, const RouletteTable& table, const TableDef& def) {
    using namespace platform;
    RouletteTableView view =
        RouletteTableView::Build(canvas, table, {.cell = def.cell, .position = def.position});
    const std::vector<SpritePtr> small = StakeChipSprites(static_cast<int>(def.cell.x * 0.46f));
    const std::vector<SpritePtr> large = StakeChipSprites(static_cast<int>(def.cell.x * 0.52f));
    std::vector<BetPos*> positions;
    for (size_t i = 0; i < view.spots.size(); ++i) {
        auto* pos = roulette::AttachBetPosition<BetPos>(view, table, i);
        const size_t covered = table.Position(i).numbers.size();
        pos->dispCoin = covered >= 2 && covered <= 6 ? small : large;
        Object* winMarker = view.spots[i].winMarker;
        auto* marker = winMarker->AddComponent<RouletteWinMarker>();
        marker->image = winMarker->GetComponent<Image>();
        positions.push_back(pos);
        game.BetPosButtons.push_back(pos);
    }
    for (size_t i = 0; i < positions.size(); ++i)
        for (size_t relative : table.Position(i).relatives)
            positions[i]->relatives.push_back(positions[relative]);
    for (size_t straight : table.TablePositions()) game.TablePositions.push_back(positions[straight]);

    const std::vector<RouletteCallBet> calls = RouletteCallBets::SingleZero(table);
    for (size_t k = 0; k < calls.size(); ++k) {
        const Vec2 at{def.position.x - 270 + 180 * static_cast<float>(k), def.callBetRow};
        Button* button = roulette::BuildControl(canvas, "Call " + calls[k].name, calls[k].name, at,
                                                def.callBetColour, {160, 44});
        auto* group = button->GetObject().template AddComponent<GroupPos>();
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

// The control row along the foot of the screen: Remove, Double, Repeat and Clear, Spin where the game
// is spun on demand, Rules last; Exit at the top right. Remove takes every stake back at once, as Clear
// does: the rules only switch it with Double and Clear.
template <class Game>
void BuildControls(platform::Object* canvas, Game& game) {
    using platform::Button;
    constexpr platform::Vec2 kSize{140, 52};
    int slot = 0;
    auto control = [&](const char* name, const char* label, platform::Color colour) {
        const platform::Vec2 at{-330 + 150 * static_cast<float>(slot++), -338};
        return roulette::BuildControl(canvas, name, label, at, colour, kSize);
    };
    game.RemoveButton = control("Remove", "Remove", style::kButton);
    game.DoubleButton = control("Double", "Double", style::kButton);
    game.RepeatButton = control("Repeat", "Repeat", style::kButton);
    game.ClearButton = control("Clear", "Clear", style::kButton);
    if constexpr (requires { game.SpinButtonClick(); }) {
        game.SpinButton = control("Spin", "Spin", style::kSuccess);
        game.SpinButton->AddClickListener(game, [&game](Button&) { game.SpinButtonClick(); });
    }
    game.RulesButton = control("RulesButton", "Rules", style::kPanelBorder);
    game.CloseButton = roulette::BuildControl(canvas, "Exit", "Exit", {600, 345}, style::kDanger, kSize);

    game.RemoveButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
    game.DoubleButton->AddClickListener(game, [&game](Button&) { game.DoubleButtonClick(); });
    game.RepeatButton->AddClickListener(game, [&game](Button&) { game.PrevButtonClick(); });
    game.ClearButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
    game.RulesButton->AddClickListener(game, [&game](Button&) { game.showRules(); });
    game.CloseButton->AddClickListener(game, [&game](Button&) { game.exitButton_clicked(); });
}

// The game's rules panel with these lines, shown by its Rules button and hidden by its Close.
template <class Game>
void BuildRules(platform::Object* canvas, Game& game, const std::vector<std::string>& lines) {
    platform::Button* close = nullptr;
    game.Rules = BuildRulesPanel(canvas, lines, &close);
    close->AddClickListener(game, [&game](platform::Button&) { game.hideRules(); });
}

// The chip row at `row`, eraser last, selected through the roulette chip group.
template <class Game>
void BuildChips(platform::Object* canvas, Game& game, float row) {
    roulette::ChipRowDef def{.values = kChips, .size = 56, .glow = true};
    def.at = [row](size_t k) { return platform::Vec2{-300 + 72 * static_cast<float>(k), row}; };
    roulette::BuildSpinChipRow<RouletteCoinSelectionManager, RouletteCoin>(canvas, game, def);
}

}  // namespace scenes::singlezero
