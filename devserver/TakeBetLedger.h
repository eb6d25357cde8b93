// The take-game bets the server has accepted, one per player, game and round: the stakes and win
// values as they came, the total charged, and whether the round's win has been paid. Routes write it
// on the I/O thread while tests read it from theirs, so every call locks. In memory only.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace devserver {

struct TakeBet {
    int64_t round = 0;
    std::vector<int> stakes;     // one per position, across the game's stake arrays in wire order
    std::vector<int> winValues;  // as the client sent them; empty when the game sends none
    int64_t total = 0;
    bool paid = false;  // the win was claimed
};

class TakeBetLedger {
public:
    std::optional<TakeBet> Find(const std::string& player, const std::string& gameCode, int64_t round) const;
    // The player's bets in the game, newest round first.
    std::vector<TakeBet> BetsOf(const std::string& player, const std::string& gameCode) const;
    // False when the player already holds a bet in that round.
    bool Record(const std::string& player, const std::string& gameCode, TakeBet bet);
    // Marks the round's win paid; false when there is no such bet or it was paid already, so a win
    // is paid once however often it is claimed.
    bool MarkPaid(const std::string& player, const std::string& gameCode, int64_t round);

private:
    using Key = std::tuple<std::string, std::string, int64_t>;  // player, game code, round

    mutable std::mutex mutex_;
    std::map<Key, TakeBet> bets_;
};

}  // namespace devserver
