// The lobby's take games. The server alone decides what the non-roulette games return: a number game
// pays one less than its count of numbers per unit (9 on ten, 11 on twelve) and Roruzo Zad 9, 90 and 900 on
// its single, double and triple boards, so every return is whole and the house keeps a tenth or so.
#include "devserver/TakeGameCatalog.h"

#include "Roulette/RouletteTableBuilder.h"

namespace devserver {
namespace {

// Laid out once: the roulette tables take a while to build, and tests and the fuzz target make a server
// per case.
const std::vector<TakeGameRules>& LobbyGames() {
    static const std::vector<TakeGameRules> games{
        TakeGameRules::Roulette(TakeGameSettings::American(), RouletteTableBuilder::American(), {2, 3, 5}),
        TakeGameRules::Roulette(TakeGameSettings::European(), RouletteTableBuilder::European(), {2, 3, 5}),
        TakeGameRules::Numbers(TakeGameSettings::RoruzoZad(), 1000, {9, 90, 900}, {2, 3, 5},
                               {"single", "double", "triple"}),
        TakeGameRules::Numbers(TakeGameSettings::VerAdiverYellow(), 10, {9}, {2, 4, 5, 10}),
        TakeGameRules::Numbers(TakeGameSettings::DizirAviro(), 10, {9}, {2, 3, 4, 5}),
        TakeGameRules::Numbers(TakeGameSettings::Zereduza(), 12, {11}, {2, 3, 4, 5}),
        TakeGameRules::Numbers(TakeGameSettings::VerAdiverGreen(), 10, {9}, {2, 4}),
    };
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
