// Andar Bahar's table on the server: a shuffled deck's house card and the cards dealt until one matches
// it, paid from the client's own returns table read by the server, on the family's round timing.
#pragma once

#include <optional>
#include <vector>

#include "devserver/SocketGameTable.h"

namespace devserver {

using AndarBaharFaults = SocketTableFaults;

class AndarBaharTable : public SocketGameTable {
public:
    static constexpr int64_t kResultBeforeDrawMillis = 3'000;
    // After the deal: the settle delay, the refresh and a margin.
    static constexpr int64_t kAfterDealMillis = 4'000;

    AndarBaharTable(PlayerStore& players, uint32_t seed, int bettingSeconds);

    // The house card and dealt list of the round whose result went out last (tests).
    struct Drawn {
        int houseCard = 0;
        std::vector<int> dealt;
        int side = 0;  // 0 Andar, 1 Bahar
    };
    std::optional<Drawn> LastDrawn() const { return lastDrawn_; }

private:
    void ResultSent() override;

    std::optional<Drawn> lastDrawn_;
};

}  // namespace devserver
