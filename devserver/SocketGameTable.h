// A socket game's rounds as the server plays them, on the server's clock: a round opens (start_timer to
// every joined player), takes bets until its result is fixed, sends each joined player the result with
// what that player won (win_generated), draws, and leaves a gap that covers the client's show, settle and
// balance refresh before the next round. Bets are checked (stakes within the table, their sum, the
// client's win values against the server's own) and paid from the server's own reading of the game's
// rules. Plain logic driven by the I/O thread: frames in, frames out; the clock is passed in.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "devserver/PlayerStore.h"
#include "devserver/SocketTableRules.h"
#include "platform/data/Json.h"

namespace devserver {

// Faults a test asks for; each applies to the rounds that follow until cleared.
struct SocketTableFaults {
    bool dropAfterBet = false;      // the connection is cut right after it bets
    int64_t resultDelayMillis = 0;  // the result goes out this much later
    bool noResult = false;          // the result never goes out
    bool badFrame = false;          // the next result is replaced by a frame that is not JSON
    bool startDuringShow = false;   // the next round opens 1 s after the draw
};

struct TablePush {
    uint64_t connection = 0;
    std::string text;
    bool drop = false;  // cut the connection instead of writing
};

// How a game's rounds are timed around its show.
struct SocketTableTiming {
    int bettingSeconds = 30;                 // from the round's start to its draw
    int64_t resultBeforeDrawMillis = 3'000;  // the result goes out this long before the draw
    int64_t afterShowMillis = 4'000;         // the settle, the refresh and a margin
};

class SocketGameTable {
public:
    SocketGameTable(PlayerStore& players, uint32_t seed, SocketTableTiming timing,
                    std::unique_ptr<SocketTableRules> rules);
    virtual ~SocketGameTable() = default;

    // A frame from a connection; what goes back (to it or to others).
    std::vector<TablePush> OnFrame(uint64_t connection, const std::string& frame, int64_t nowMillis);
    void OnClosed(uint64_t connection);
    // What is due by now, in order.
    std::vector<TablePush> Advance(int64_t nowMillis);
    // When Advance next has something to do (safe from any thread).
    int64_t NextEventMillis() const { return nextEvent_.load(); }

    void SetFaults(SocketTableFaults faults);
    SocketTableFaults Faults() const;
    int64_t Round() const { return round_.load(); }

protected:
    SocketTableRules& Rules() { return *rules_; }
    const SocketTableRules& Rules() const { return *rules_; }
    // The round whose result went out last (read by the game's own accessors).
    virtual void ResultSent() {}

private:
    struct Seat {
        std::string player;
        std::vector<int> stakes;  // this round's accepted bet; empty: none
    };
    struct RoundTimes {
        int64_t startMillis = 0;
        int64_t drawMillis = 0;
        int64_t resultMillis = 0;
        int64_t nextStartMillis = 0;
        bool resultSent = false;
    };

    std::vector<TablePush> Join(uint64_t connection, const std::string& gameKey, int64_t now);
    std::vector<TablePush> Bet(uint64_t connection, const platform::Json& frame, int64_t now);
    std::optional<std::vector<int>> CheckedStakes(const platform::Json& frame) const;
    void Refuse(const std::string& why) const;
    void OpenRound(int64_t startMillis, std::vector<TablePush>& out);
    void SendResult(std::vector<TablePush>& out);
    std::string RoundFrame(const std::string& kind, int64_t nowMillis) const;
    std::string ResultFrame(const Seat& seat);
    void UpdateNextEvent();

    PlayerStore& players_;
    std::mt19937 random_;
    const SocketTableTiming timing_;
    std::unique_ptr<SocketTableRules> rules_;
    mutable std::mutex faultMutex_;
    SocketTableFaults faults_;

    std::map<uint64_t, Seat> seats_;
    std::optional<RoundTimes> times_;
    std::atomic<int64_t> nextEvent_{0};
    std::atomic<int64_t> round_{0};
};

}  // namespace devserver
