// Accounts and session keys. Keys come from the operating system's random source, not the seeded
// game generator: a key must not be guessable from the seed.
#include "devserver/PlayerStore.h"
#include "platform/core/Money.h"

#include <random>

namespace devserver {
namespace {

// Keeps two maps under one mutex: accounts by name, and session keys that point to names. Results
// leave as copies, so no caller holds a reference into a map after the lock is gone. The mutex is
// not recursive, so the methods must not call one another. A session key is 32 hex digits of four
// random bits each, 128 bits in all.
std::string NewSessionKey() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string key;
    for (int i = 0; i < 32; ++i) key += kHex[source() & 15];
    return key;
}

}  // namespace

void PlayerStore::Add(Player player) {
    std::lock_guard lock(mutex_);
    // Copied first, so that the map key does not depend on a player moved from in the same call.
    // Replacing a player leaves an open session valid, as it refers to the name only.
    std::string name = player.name;
    players_.insert_or_assign(name, std::move(player));
}

std::optional<Player> PlayerStore::Find(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = players_.find(name);
    if (it == players_.end()) return std::nullopt;
    return it->second;
}

// An unknown name and a wrong password both give false, so the caller cannot tell them apart.
bool PlayerStore::PasswordMatches(const std::string& name, const std::string& password) const {
    std::lock_guard lock(mutex_);
    auto it = players_.find(name);
    return it != players_.end() && it->second.password == password;
}

bool PlayerStore::SetPassword(const std::string& name, std::string password) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(name);
    if (it == players_.end()) return false;
    it->second.password = std::move(password);
    return true;
}

bool PlayerStore::SetBalance(const std::string& name, double balance) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(name);
    if (it == players_.end()) return false;
    // Goes through ToCent as in ChargeForPlay and Credit; Add stores the balance as given.
    it->second.balance = platform::Money::ToCent(balance);
    return true;
}

std::optional<double> PlayerStore::Balance(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = players_.find(name);
    if (it == players_.end()) return std::nullopt;
    return it->second.balance;
}

bool PlayerStore::SetRefusal(const std::string& name, LoginRefusal refusal) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(name);
    if (it == players_.end()) return false;
    it->second.refusal = refusal;
    return true;
}

// The check and the deduction share one lock, so two bets at the same time cannot both spend the
// same money.
std::optional<double> PlayerStore::ChargeForPlay(const std::string& name, double amount) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(name);
    // A balance equal to the amount is enough: 5 covers a bet of 5, and 4 does not.
    if (it == players_.end() || it->second.balance < amount) return std::nullopt;
    it->second.balance = platform::Money::ToCent(it->second.balance - amount);
    ++it->second.playCount;
    return it->second.balance;
}

// Leaves playCount alone, as the play was counted when it was charged.
std::optional<double> PlayerStore::Credit(const std::string& name, double amount) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(name);
    if (it == players_.end()) return std::nullopt;
    it->second.balance = platform::Money::ToCent(it->second.balance + amount);
    return it->second.balance;
}

std::optional<std::string> PlayerStore::OpenSession(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (!players_.contains(name)) return std::nullopt;
    // Old keys go before the new one is stored; the other way round, this would erase the new key
    // too.
    std::erase_if(sessions_, [&name](const auto& session) { return session.second == name; });
    std::string key = NewSessionKey();
    sessions_[key] = name;
    return key;
}

std::optional<std::string> PlayerStore::SessionPlayer(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = sessions_.find(key);
    if (it == sessions_.end()) return std::nullopt;
    return it->second;
}

// An unknown key erases nothing.
void PlayerStore::EndSession(const std::string& key) {
    std::lock_guard lock(mutex_);
    sessions_.erase(key);
}

// Walks all sessions, because the map is ordered by key and not by player.
void PlayerStore::EndSessionsOf(const std::string& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(sessions_, [&name](const auto& session) { return session.second == name; });
}

}  // namespace devserver
