// Everything the server is made with: port, seed, round length, the demo account, what the
// configuration document announces, extra take games, a refusal of password changes and the clock. The
// program's flags set the first five and the refusal.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devserver/TakeGameRules.h"

namespace devserver {

// Unix milliseconds. Called on the I/O thread, so it must be safe to call from any thread.
using ServerClock = std::function<int64_t()>;

ServerClock SystemClock();

// The feature flags the configuration document carries (non-zero = on).
struct ConfigFlags {
    int xmasLoginGirlCap = 0;
    int xmasLoginSnow = 0;
    int lobbyGoldFlow = 1;
    int lobbyModelShow = 1;
    int lobbyModelStatic = 0;
    int lobbyModelId = 0;
    int longPressBet = 1;
};

struct ServerSettings {
    uint16_t port = 0;  // 0: an ephemeral port, read back with DevServer::Port()
    uint32_t seed = 1;  // seeds every outcome the server draws
    int roundSeconds = 60;
    // Andar Bahar's socket port (0: a free one, read back from the server) and its rounds' betting time.
    uint16_t andarBaharPort = 0;
    int socketRoundSeconds = 30;
    // The Blue and the Green roulette's socket ports (0: free ones); their rounds are 40 s.
    uint16_t blueRoulettePort = 0;
    uint16_t greenRoulettePort = 0;

    std::string demoUser = "demo";
    std::string demoPassword = "demo123";
    double demoBalance = 10000;

    std::string roomAuth = "X-Room-Auth";  // name of the session header, sent as the document's room_auth
    std::string version = "1.0";           // the client version the document announces
    int gameType = 1;
    ConfigFlags flags;
    // Not empty: every password change is refused with this message (the password stays as it is).
    std::string passwordChangeRefusal;
    // Take games that replace or join the lobby's by game code, for tests that bring a table of their own.
    std::vector<TakeGameRules> takeGames;

    ServerClock clock = SystemClock();

    // Connection bounds, in real time (they guard the transport, not the game): a request must arrive
    // whole within readTimeout of its first byte, and a keep-alive connection with no request is closed
    // after idleTimeout, so slow or silent clients cannot hold the server's sockets.
    std::chrono::milliseconds readTimeout{10'000};
    std::chrono::milliseconds idleTimeout{30'000};
};

}  // namespace devserver
