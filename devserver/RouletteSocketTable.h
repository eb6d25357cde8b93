// The Blue and Green roulette's table on the server: a single-zero number drawn each round, the bet read
// on the same 156-position table the client stakes on, paid from that table's returns, on a 40 s
// countdown whose gap covers the wheel's 8 s spin, the reveal and the balance refresh.
#pragma once

#include <optional>
#include <string>

#include "devserver/SocketGameTable.h"

namespace devserver {

class RouletteSocketTable : public SocketGameTable {
public:
    static constexpr int kBettingSeconds = 40;
    static constexpr int64_t kResultBeforeDrawMillis = 3'000;
    static constexpr int64_t kSpinMillis = 8'000;
    // After the spin: the number, its colour 1.5 s later, the win and the refresh 2 s after that, a margin.
    static constexpr int64_t kAfterSpinMillis = 5'000;

    RouletteSocketTable(PlayerStore& players, uint32_t seed, std::string name);

    // The number of the round whose result went out last (tests).
    std::optional<int> LastNumber() const { return lastNumber_; }

private:
    void ResultSent() override;

    std::optional<int> lastNumber_;
};

}  // namespace devserver
