// The take games' rounds on the server's clock: rounds of a fixed length, lined up on multiples of
// that length since the Unix epoch, so every player and every restart sees the same round. Also when
// a round takes bets and whose result the result fetch answers; what a round holds is elsewhere.
#pragma once

#include <cstdint>
#include <optional>

namespace devserver {

struct RoundStamps {
    int64_t serverSeconds = 0;    // now, Unix seconds
    int64_t nextDrawSeconds = 0;  // the end of the running round
    int secondsLeft = 0;
    int64_t round = 0;  // index of the running round
};

class RoundClock {
public:
    // Bets close, and the round's result is fixed, this long before its draw. The client sends its
    // chips at its 10 s mark and retries 1 s apart on a clock that may lag by a second, so the server
    // cannot close at 10 s; it closes when the client starts fetching the result.
    static constexpr int64_t kBetsCloseMillis = 5'000;
    // For this long after a draw, the result fetch still answers the round just drawn: a fetch that
    // polls past the draw gets the result it was waiting for.
    static constexpr int64_t kLateResultMillis = 10'000;

    // roundSeconds below 1 counts as 1.
    static RoundStamps At(int64_t nowMillis, int roundSeconds);
    // Whether the running round still takes bets.
    static bool BetsOpen(int64_t nowMillis, int roundSeconds);
    // The round whose result is fixed and answered now; nothing while the running round's result is
    // not fixed and the last draw is past its late window.
    static std::optional<int64_t> ResultRound(int64_t nowMillis, int roundSeconds);
};

}  // namespace devserver
