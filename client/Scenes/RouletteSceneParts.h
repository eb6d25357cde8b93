// What every roulette scene builds alike: the canvas with its services, the game object with its win
// manager and clock adjuster, the title, figures and Exit across the top, the message line, the bet
// positions on the drawn table, the chip row, the betting controls, the history cells, the wheel's disc
// and ball, and the bonus popup, all wired to the take-game controller. Each game's scene passes what
// differs (positions, sizes, labels, which controls exist) and adds its own pieces.
#pragma once

#include <array>

#include "Roulette/popupMessage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Shell/BonusPopupAnimator.h"
#include "TakeGame/RouletteTakeGame.h"
#include "TakeGame/funGreenCoinAnim.h"
#include "TakeGame/gameCounterUpdate.h"
#include "client/Art/RouletteWheelArt.h"
#include "client/Scenes/RouletteTableView.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes::roulette {

platform::RectTransform* RectPtr(platform::Object* object);

// The canvas over the shell services, scaled to the screen, with the backdrop; the back key leaves for the
// lobby.
platform::Object* BuildCanvas(platform::Scene& scene, bool backKeyToLobby = true);

// The game's object `name` with the game, its win manager and its clock adjuster.
template <class Game, class WinManager>
Game* AddGame(platform::Scene& scene, const std::string& name) {
    platform::Object* root = scene.CreateObject(name);
    auto* game = root->AddComponent<Game>();
    game->WinManagerClass = root->AddComponent<WinManager>();
    game->gameCounterUpdateClass = root->AddComponent<gameCounterUpdate>();
    return game;
}

// A captioned figure box "<caption>Box"; returns its value text.
platform::Text* BuildFigure(platform::Object* canvas, const std::string& caption, platform::Vec2 at,
                            float width);

// The picture message at `at`: a panel per key slot in its fill, with its words over it.
void BuildPictureMessage(platform::Object* canvas, popupMessage& popup, platform::Vec2 at,
                         const std::array<platform::Color, 6>& fills, std::vector<std::string> captions);

// A rounded control; with `glow`, a hidden highlight frame "Highlight" on it is handed back there.
platform::Button* BuildControl(platform::Object* parent, const std::string& name, const std::string& label,
                               platform::Vec2 at, platform::Color colour, platform::Vec2 size,
                               platform::Object** glow = nullptr);

// The title, the Balance, Total Bet and Win figures and the Exit control, which it returns.
platform::Button* BuildTopBar(platform::Object* canvas, TakeGameController& game, const std::string& title,
                              platform::Vec2 controlSize);

void BuildMessage(platform::Object* canvas, TakeGameController& game, platform::Vec2 at);

// The blink behind the clock in the last seconds before betting closes: `shape` pulsing at `at`, hidden
// until the round shows it. Build it before the clock, so the clock is drawn over it.
void BuildClockBlink(platform::Object* canvas, TakeGameController& game, platform::Vec2 at,
                     platform::Vec2 size, platform::SpritePtr shape);

// A `BetPos` on spot `i` of the drawn table, with the spot's type, name, stake pieces and payout.
template <class BetPos>
BetPos* AttachBetPosition(const RouletteTableView& view, const RouletteTable& table, size_t i) {
    const RouletteSpotView& s = view.spots[i];
    auto* pos = s.spot->AddComponent<BetPos>();
    pos->Type = table.Position(i).type;
    pos->betposName = table.Position(i).name;
    pos->betIndex = static_cast<int>(i);
    pos->coin = s.coin;
    pos->valTxt = s.valTxt;
    pos->winMarker = s.winMarker;
    pos->glow = {platform::Ref<platform::Object>(s.glow)};
    pos->AssignPayout();
    return pos;
}

// One `BetPos` per spot of the drawn table, in the table's order, with its stake pieces and payout.
template <class BetPos>
std::vector<BetPos*> AttachBetPositions(const RouletteTableView& view, RouletteTakeGame& game) {
    std::vector<BetPos*> positions;
    for (size_t i = 0; i < view.spots.size(); ++i) {
        auto* pos = AttachBetPosition<BetPos>(view, game.Table(), i);
        game.BetPosButtons.push_back(pos);
        positions.push_back(pos);
    }
    return positions;
}

struct ChipRowDef {
    std::vector<int> values{1, 5, 10, 50, 100, 500, 1000, 0};  // 0 is the eraser
    float size = 60;
    std::function<platform::Vec2(size_t)> at{};  // of the chip with that index
    bool glow = false;                           // a hidden "ChipGlow <value>" disc under each chip
};

struct ChipView {
    size_t index = 0;
    int value = 0;
    platform::Image* image = nullptr;  // "Chip <value>", with a Button and its "Label"
    platform::Image* glow = nullptr;   // when asked for
};

std::vector<ChipView> BuildChipImages(platform::Object* canvas, const ChipRowDef& def);

// The chip group "Chips" and one `Coin` per chip; `extra` gives each its game's own parts.
template <class Manager, class Coin>
Manager* BuildChipRow(platform::Object* canvas, TakeGameController& game, const ChipRowDef& def,
                      const std::function<void(Coin&, const ChipView&)>& extra = {}) {
    auto* chips = canvas->CreateChild("Chips")->AddComponent<Manager>();
    for (const ChipView& view : BuildChipImages(canvas, def)) {
        auto* coin = view.image->GetObject().AddComponent<Coin>();
        coin->coinValue = view.value;
        if (extra) extra(*coin, view);
        chips->coins.push_back(coin);
        game.Coins.push_back(coin);
    }
    game.coinSelectionManagerClass = chips;
    return chips;
}

// The spin games' chip group: each chip a `Coin` with its button and glow, selected through the group.
template <class Manager, class Coin, class Game>
void BuildSpinChipRow(platform::Object* canvas, Game& game, const ChipRowDef& def) {
    auto* manager = canvas->CreateChild("Chips")->AddComponent<Manager>();
    for (const ChipView& view : BuildChipImages(canvas, def)) {
        auto* coin = view.image->GetObject().AddComponent<Coin>();
        coin->coinValue = view.value;
        coin->coinButton = view.image->GetObject().GetComponent<platform::Button>();
        coin->glowImage = &view.glow->GetObject();
        view.glow->GetObject().SetActive(false);
        coin->coinButton->AddClickListener(
            *manager, [manager, coin](platform::Button&) { manager->SelectCoin(*coin); });
        manager->coins.push_back(coin);
        game.Coins.push_back(coin->coinButton);
    }
    game.coinSelectionManagerClass = manager;
}

// Where each betting control stands; Cancel and Double are built only where given a place.
struct ControlsDef {
    platform::Vec2 size{150, 54};
    platform::Vec2 bet{}, prev{}, clear{}, take{}, zoom{};
    std::optional<platform::Vec2> cancel{}, doubleUp{};
    std::string zoomLabel;
    float zoomWidth = 0;        // 0: as wide as the others
    bool takeInHolder = false;  // Take inside "TakeHolder", for layouts that move it
};

struct ControlsView {
    platform::Object* takeHolder = nullptr;
    platform::Text* zoomLabel = nullptr;
};

// Bet, Prev, Clear, Cancel, Take, Double and Zoom with their highlights, bound to the controller.
ControlsView BuildControls(platform::Object* canvas, TakeGameController& game, const ControlsDef& def);

struct HistoryDef {
    platform::Vec2 captionAt;
    float cell = 32;
    float fontSize = 16;
    size_t count = 10;
    std::function<platform::Vec2(size_t)> at{};  // of the cell with that index
    platform::SpritePtr base{};
};

struct HistoryCell {
    platform::Image* box = nullptr;  // "History<i>"
    platform::Text* number = nullptr;
};

// The "Last Numbers" caption and the cells.
std::vector<HistoryCell> BuildHistoryCells(platform::Object* canvas, const HistoryDef& def);

struct WheelView {
    platform::RectTransform *disc = nullptr, *pivot = nullptr, *ball = nullptr;
};

// The wheel's disc on `tilt` and the ball at `ballRadius` on its pivot "BallPivot".
WheelView BuildWheelDisc(platform::Object* tilt, const art::RouletteWheelDef& def, float ballSize,
                         float ballRadius);

// The coin shower "CoinFall" at `at`: a picture of `size` whose clip plays on the carrier, so the clip's
// end reaches the shower on the same object. The carrier stays shown; the shower hides its picture itself.
funGreenCoinAnim* BuildCoinShower(platform::Object* canvas, platform::Vec2 at, platform::Vec2 size);

// The bonus popup with its confetti over the whole canvas.
BonusPopupAnimator* BuildBonus(platform::Object* canvas, TakeGameController& game);

}  // namespace scenes::roulette
