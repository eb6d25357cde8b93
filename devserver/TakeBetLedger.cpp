// Keys sort by player, then game, then round, so one player's bets in a game are one range.
#include "devserver/TakeBetLedger.h"

#include <algorithm>
#include <limits>

namespace devserver {

// Keeps accepted bets in an ordered map behind one mutex, held for the whole of each call, and
// hands out copies so that no caller keeps a reference into the map. Record takes one bet per key
// and MarkPaid succeeds once per bet, which lets a caller pay a win a single time.
std::optional<TakeBet> TakeBetLedger::Find(const std::string& player, const std::string& gameCode,
                                           int64_t round) const {
    std::lock_guard lock(mutex_);
    auto it = bets_.find(Key{player, gameCode, round});
    if (it == bets_.end()) return std::nullopt;
    return it->second;
}

std::vector<TakeBet> TakeBetLedger::BetsOf(const std::string& player, const std::string& gameCode) const {
    std::lock_guard lock(mutex_);
    auto first = bets_.lower_bound(Key{player, gameCode, std::numeric_limits<int64_t>::min()});
    auto last = bets_.upper_bound(Key{player, gameCode, std::numeric_limits<int64_t>::max()});
    std::vector<TakeBet> bets;
    for (auto it = first; it != last; ++it) bets.push_back(it->second);
    // The range spans every possible round and the map yields it oldest first, so it is turned
    // round.
    std::ranges::reverse(bets);
    return bets;
}

bool TakeBetLedger::Record(const std::string& player, const std::string& gameCode, TakeBet bet) {
    std::lock_guard lock(mutex_);
    int64_t round = bet.round;
    // An existing bet is left untouched and the call returns false; a duplicate never overwrites
    // the first.
    return bets_.try_emplace(Key{player, gameCode, round}, std::move(bet)).second;
}

bool TakeBetLedger::MarkPaid(const std::string& player, const std::string& gameCode, int64_t round) {
    std::lock_guard lock(mutex_);
    auto it = bets_.find(Key{player, gameCode, round});
    // Test and set share one lock, so of two claims at once only one gets true.
    if (it == bets_.end() || it->second.paid) return false;
    it->second.paid = true;
    return true;
}

}  // namespace devserver
