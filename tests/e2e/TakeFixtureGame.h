// A double-zero roulette scene of three spots for whole rounds against the local game server, and the
// server's rules for the same table, so both ends price a bet alike. The wheel turns for 8 s and reports
// its stop; the Bet and Take buttons are bound as a scene binds them.
#pragma once

#include <string>
#include <vector>

#include "Roulette/RouletteColours.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"
#include "devserver/TakeGameRules.h"
#include "platform/core/Scene.h"
#include "tests/client/Roulette/RouletteSceneFixture.h"

namespace e2e {

using roulette_fixture::FixtureWheel;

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

    // The shared double-zero fixture scene with Bet and Take bound as a scene binds them.
    static TakeFixtureGame Build(platform::Scene& scene) {
        const roulette_fixture::AmericanScene built = roulette_fixture::BuildAmericanScene(scene, Table());
        AmericanFunRlt* game = built.game;
        game->BetButton->AddClickListener(*game, [game](platform::Button&) { game->BetButtonClick(); });
        game->TakeButton->AddClickListener(*game, [game](platform::Button&) { game->takeButtonClicked(); });
        return {.game = game, .wheel = built.wheel};
    }
};

}  // namespace e2e
