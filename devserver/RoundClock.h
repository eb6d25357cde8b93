// The take games' rounds on the server's clock: rounds of a fixed length, lined up on multiples of
// that length since the Unix epoch, so every player and every restart sees the same round.
#pragma once

#include <cstdint>

namespace devserver {

struct RoundStamps {
    int64_t serverSeconds = 0;    // now, Unix seconds
    int64_t nextDrawSeconds = 0;  // the end of the running round
    int secondsLeft = 0;
    int64_t round = 0;  // index of the running round
};

class RoundClock {
public:
    // roundSeconds below 1 counts as 1.
    static RoundStamps At(int64_t nowMillis, int roundSeconds);
};

}  // namespace devserver
