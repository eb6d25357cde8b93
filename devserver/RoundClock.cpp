// Floor division keeps clocks before 1970 (only ever a test's) on the same grid.
#include "devserver/RoundClock.h"

#include <algorithm>

namespace devserver {
namespace {

// Derives round numbers, draw times and the betting window from the clock alone, with no stored
// state, so equal inputs give equal answers. ResultRound builds on BetsOpen, so a round's result
// becomes available at the very millisecond its bets close.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

int64_t LengthMillis(int roundSeconds) {
    return int64_t{std::max(roundSeconds, 1)} * 1000;
}

}  // namespace

RoundStamps RoundClock::At(int64_t nowMillis, int roundSeconds) {
    int64_t length = std::max(roundSeconds, 1);
    RoundStamps stamps;
    stamps.serverSeconds = FloorDiv(nowMillis, 1000);
    stamps.round = FloorDiv(stamps.serverSeconds, length);
    // With 60 s rounds, second 125 lies in round 2, whose draw is at 180, leaving 55 s.
    stamps.nextDrawSeconds = (stamps.round + 1) * length;
    stamps.secondsLeft = static_cast<int>(stamps.nextDrawSeconds - stamps.serverSeconds);
    return stamps;
}

bool RoundClock::BetsOpen(int64_t nowMillis, int roundSeconds) {
    int64_t length = LengthMillis(roundSeconds);
    int64_t drawMillis = (FloorDiv(nowMillis, length) + 1) * length;
    return nowMillis < drawMillis - kBetsCloseMillis;
}

std::optional<int64_t> RoundClock::ResultRound(int64_t nowMillis, int roundSeconds) {
    int64_t length = LengthMillis(roundSeconds);
    int64_t round = FloorDiv(nowMillis, length);
    // Tested before the late window, so the running round wins where the two overlap. With 60 s
    // rounds, 120000 to 129999 ms answers round 1, then nothing until 175000, then round 2.
    if (!BetsOpen(nowMillis, roundSeconds)) return round;
    if (nowMillis - round * length < kLateResultMillis) return round - 1;
    return std::nullopt;
}

}  // namespace devserver
