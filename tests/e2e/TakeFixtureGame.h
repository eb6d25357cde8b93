// A double-zero roulette scene of three spots for whole rounds against the local game server, and the
// server's rules for the same table, so both ends price a bet alike. The wheel turns for 8 s and reports
// its stop; the Bet and Take buttons are bound as a scene binds them.
#pragma once

#include <string>
#include <vector>

#include "AmericanFunRlt/AmericanFunRlt.h"
#include "AmericanFunRlt/AmericanFunRltBetPos.h"
#include "AmericanFunRlt/AmericanFunRltCoinButton.h"
#include "AmericanFunRlt/AmericanFunRltCoinSelectionManager.h"
#include "AmericanFunRlt/AmericanFunRltWinManager.h"
#include "Roulette/RouletteColours.h"
#include "TakeGame/gameCounterUpdate.h"
#include "devserver/TakeGameRules.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace e2e {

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

struct TakeFixtureGame {
    static constexpr size_t kSeventeen = 0, kColumn2 = 1, kRed = 2;

    AmericanFunRlt* game = nullptr;
    FixtureWheel* wheel = nullptr;

    // The spots 17 (straight up), Column 2 and Red. Every outcome but 17 counts as the Red spot's, so a
    // stake on Red pays whatever else is drawn, and one on 17 besides makes every round a win.
    static RouletteTable Table() {
        std::vector<int> red(RouletteColours::redNo.begin(), RouletteColours::redNo.end());
        std::vector<int> column2;
        for (int n = 2; n <= 35; n += 3) column2.push_back(n);
        std::vector<RoulettePosition> spots{{"17", "Straight", {17}, 0, 5000, {kSeventeen, kColumn2}},
                                            {"Column 2", "Columns", column2, 0, 5000, {}},
                                            {"Red", "Groups", red, 0, 5000, {kRed}}};
        std::vector<size_t> straights(38, kRed);
        straights[17] = kSeventeen;
        return RouletteTable(std::move(spots), std::move(straights));
    }

    static devserver::TakeGameRules ServerRules() {
        TakeGameSettings settings = TakeGameSettings::American();
        settings.stakeFields = {{"bet_values", 3}};
        return devserver::TakeGameRules::Roulette(settings, Table(), {});
    }

    static TakeFixtureGame Build(platform::Scene& scene) {
        TakeFixtureGame f;
        platform::Object& root = *scene.CreateObject("Game");
        AmericanFunRlt* game = f.game = root.AddComponent<AmericanFunRlt>();
        game->table = Table();
        game->balanceTxt = Label(root, "balance");
        game->totalBetTxt = Label(root, "totalBet");
        game->totalWinTxt = Label(root, "totalWin");
        game->msgTxt = Label(root, "message");
        game->timerTxt = Label(root, "timer");
        for (size_t i = 0; i < 3; ++i) {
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
        game->BetButton = ButtonNamed(root, "bet");
        game->BetButton->AddClickListener(*game, [game](platform::Button&) { game->BetButtonClick(); });
        game->PrevButton = ButtonNamed(root, "prev");
        game->TakeButton = ButtonNamed(root, "take");
        game->TakeButton->AddClickListener(*game, [game](platform::Button&) { game->takeButtonClicked(); });
        game->CancelBetButton = ButtonNamed(root, "cancel");
        game->CancelSpecificBetButton = ButtonNamed(root, "cancelLast");
        return f;
    }

private:
    static platform::Text* Label(platform::Object& parent, const std::string& name) {
        return parent.CreateChild(name)->AddComponent<platform::Text>();
    }
    static platform::Button* ButtonNamed(platform::Object& parent, const std::string& name) {
        return parent.CreateChild(name)->AddComponent<platform::Button>();
    }
};

}  // namespace e2e
