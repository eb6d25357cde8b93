// Small roulette scenes for tests: bare labels and buttons for the controller's figures and controls,
// a wheel that turns for 8 s and reports its stop, and the double-zero controller on a given table with
// a spot per position and two chips (5 and the eraser). Shared by the client and end-to-end tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRltBetPos.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRltCoinButton.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRltCoinSelectionManager.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRltWinManager.h"
#include "TakeGame/gameCounterUpdate.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace roulette_fixture {

class FixtureWheel : public TakeResultAnimation {
public:
    platform::Ref<TakeGameController> controller;
    int rest = -1;
    std::vector<int> spins;
    void SetWheelPosition(int number) override { rest = number; }
    void SpinToNumber(int number) override {
        spins.push_back(number);
        Invoke("stop", 8.0, [this] {
            if (controller) controller->WheelRotationCompleted();
        });
    }
};

inline platform::Text* Label(platform::Object& parent, const std::string& name) {
    return parent.CreateChild(name)->AddComponent<platform::Text>();
}

inline platform::Button* ButtonNamed(platform::Object& parent, const std::string& name) {
    return parent.CreateChild(name)->AddComponent<platform::Button>();
}

// Balance, total bet, total win, message and clock.
inline void AddFigures(platform::Object& root, TakeGameController& game) {
    game.balanceTxt = Label(root, "balance");
    game.totalBetTxt = Label(root, "totalBet");
    game.totalWinTxt = Label(root, "totalWin");
    game.msgTxt = Label(root, "message");
    game.timerTxt = Label(root, "timer");
}

// Bet, Prev, Take and Clear, unbound.
inline void AddControls(platform::Object& root, TakeGameController& game) {
    game.BetButton = ButtonNamed(root, "bet");
    game.PrevButton = ButtonNamed(root, "prev");
    game.TakeButton = ButtonNamed(root, "take");
    game.CancelBetButton = ButtonNamed(root, "cancel");
}

struct AmericanScene {
    AmericanFunRlt* game = nullptr;
    FixtureWheel* wheel = nullptr;
};

// The double-zero controller on `table` under "Game", its controls unbound.
inline AmericanScene BuildAmericanScene(platform::Scene& scene, RouletteTable table) {
    AmericanScene f;
    platform::Object& root = *scene.CreateObject("Game");
    AmericanFunRlt* game = f.game = root.AddComponent<AmericanFunRlt>();
    game->table = std::move(table);
    AddFigures(root, *game);
    for (size_t i = 0; i < game->table->PositionCount(); ++i) {
        platform::Object& spot = *root.CreateChild("Bet" + std::to_string(i));
        spot.AddComponent<platform::Button>();
        auto* pos = spot.AddComponent<AmericanFunRltBetPos>();
        pos->valTxt = Label(spot, "value");
        pos->Type = game->table->Position(i).type;
        pos->AssignPayout();
        game->BetPosButtons.push_back(pos);
    }
    auto* chips = root.CreateChild("chips")->AddComponent<AmericanFunRltCoinSelectionManager>();
    for (int value : {5, 0}) {
        platform::Object& chip = *root.CreateChild("chip" + std::to_string(value));
        chip.AddComponent<platform::Button>();
        auto* coin = chip.AddComponent<AmericanFunRltCoinButton>();
        coin->coinValue = value;
        chips->coins.push_back(coin);
        game->Coins.push_back(coin);
    }
    game->coinSelectionManagerClass = chips;
    game->WinManagerClass = root.CreateChild("win")->AddComponent<AmericanFunRltWinManager>();
    game->gameCounterUpdateClass = root.CreateChild("adjust")->AddComponent<gameCounterUpdate>();
    f.wheel = root.CreateChild("wheel")->AddComponent<FixtureWheel>();
    f.wheel->controller = game;
    game->wheelSpinner = f.wheel;
    AddControls(root, *game);
    game->CancelSpecificBetButton = ButtonNamed(root, "cancelLast");
    return f;
}

}  // namespace roulette_fixture
