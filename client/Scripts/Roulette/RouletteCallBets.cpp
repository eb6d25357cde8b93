// The four sectors as the racetrack of a single-zero table calls them.
#include "Roulette/RouletteCallBets.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

// Turns sectors written as spot names into lists of indices into the given table. SingleZero looks
// up each name in staking order and keeps a sector only when every name was found, so the indices
// hold only for the table they were made from.
struct Sector {
    std::string_view name;
    std::vector<std::string_view> spots;
};

const std::vector<Sector>& Sectors() {
    static const std::vector<Sector> sectors{
        // 22 to 25 through 0: the trio and the corner take two chips each.
        {"Voisins",
         {"Trio 0-2-3", "Trio 0-2-3", "Split 4-7", "Split 12-15", "Split 18-21", "Split 19-22", "Split 32-35",
          "Corner 25-26-28-29", "Corner 25-26-28-29"}},
        {"Tiers", {"Split 5-8", "Split 10-11", "Split 13-16", "Split 23-24", "Split 27-30", "Split 33-36"}},
        {"Orphelins", {"1", "Split 6-9", "Split 14-17", "Split 17-20", "Split 31-34"}},
        {"Zero", {"Split 0-3", "Split 12-15", "Split 32-35", "26"}},
    };
    return sectors;
}

}  // namespace

std::vector<RouletteCallBet> RouletteCallBets::SingleZero(const RouletteTable& table) {
    std::vector<RouletteCallBet> bets;
    for (const Sector& sector : Sectors()) {
        RouletteCallBet bet{std::string(sector.name), {}};
        for (std::string_view spot : sector.spots) {
            std::optional<size_t> index = table.Find(spot);
            if (!index) break;
            // A repeated name is pushed again, so Voisins ends with nine members from seven
            // different spots.
            bet.members.push_back(*index);
        }
        // A failed look-up has cut the list short, so the size check drops the whole sector
        // instead of offering part of it.
        if (bet.members.size() == sector.spots.size()) bets.push_back(std::move(bet));
    }
    return bets;
}
