// The lobby's take games. The server alone decides what the non-roulette games return (the catalogue's
// server entries): a number game pays one less than its count of numbers per unit (9 on ten, 11 on twelve)
// and Roruzo Zad 9, 90 and 900 on its single, double and triple boards, so every return is whole and the
// house keeps a tenth or so.
#include "devserver/TakeGameCatalog.h"

#include "Shell/GameCatalogue.h"

namespace devserver {
namespace {

// The take games of the client's game catalogue, paid by the rules their rows give; laid out once, as the
// roulette tables take a while to build and tests and the fuzz target make a server per case.
const std::vector<TakeGameRules>& LobbyGames() {
    static const std::vector<TakeGameRules> games = [] {
        std::vector<TakeGameRules> all;
        for (const GameRow& row : GameCatalogue::Games().Rows()) {
            if (row.Loader() != GameLoader::Take || !row.betting) continue;
            const ServerEntry& pay = row.server;
            if (pay.table)
                all.push_back(TakeGameRules::Roulette(row.betting(), pay.table(), pay.bonuses));
            else
                all.push_back(TakeGameRules::Numbers(row.betting(), pay.outcomes, pay.boardReturns,
                                                     pay.bonuses, pay.couponKeys));
        }
        return all;
    }();
    return games;
}

TakeGameRules UnknownGame() {
    TakeGameSettings settings;
    settings.gameCode.clear();
    settings.stakeFields = {{"bet_values", 10}};
    settings.winValueCount = 0;
    return TakeGameRules::Numbers(settings, 10, {9}, {2});
}

}  // namespace

TakeGameCatalog::TakeGameCatalog(const std::vector<TakeGameRules>& overrides) : unknown_(UnknownGame()) {
    for (const TakeGameRules& rules : LobbyGames()) games_.insert_or_assign(rules.gameCode, rules);
    for (const TakeGameRules& rules : overrides) games_.insert_or_assign(rules.gameCode, rules);
}

const TakeGameRules& TakeGameCatalog::Find(std::string_view gameCode) const {
    auto it = games_.find(gameCode);
    return it == games_.end() ? unknown_ : it->second;
}

}  // namespace devserver
