// The state routes share: settings, the accounts, the seeded generator, the games' histories, the
// take games and their bets, and the server's own address. Owned by DevServer; routes capture a
// reference to it. The generator and the histories belong to the I/O thread; the stores lock for
// themselves; the take-game catalog is read-only.
#pragma once

#include <atomic>
#include <cstdint>
#include <random>
#include <string>

#include "devserver/GameHistories.h"
#include "devserver/PlayerStore.h"
#include "devserver/ServerSettings.h"
#include "devserver/TakeBetLedger.h"
#include "devserver/TakeGameCatalog.h"

namespace devserver {

struct ServerContext {
    explicit ServerContext(ServerSettings serverSettings)
        : settings(std::move(serverSettings)), random(settings.seed), takeGames(settings.takeGames) {}

    int64_t NowMillis() const { return settings.clock(); }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port.load()); }

    const ServerSettings settings;
    PlayerStore players;
    std::mt19937 random;
    GameHistories histories;
    const TakeGameCatalog takeGames;
    TakeBetLedger takeBets;
    std::atomic<uint16_t> port{0};
};

}  // namespace devserver
