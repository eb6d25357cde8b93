// The in-memory accounts: players with their passwords, balances, login refusals and ids, and the
// session keys handed out at login. Tests change it from their thread while routes read it on the
// I/O thread, so every call locks. Nothing here is ever written to disk or to the log.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace devserver {

// A refusal the login answers with although the password is right.
enum class LoginRefusal { None, ContactOffice, AlreadyLoggedIn };

struct Player {
    std::string name;
    std::string password;
    double balance = 0;
    LoginRefusal refusal = LoginRefusal::None;
    std::string playerId;
    std::string parent;    // agent id
    std::string sParent;   // stock id
    std::string ssParent;  // super stock id
    int playCount = 0;
};

class PlayerStore {
public:
    // Adds the player, or replaces the one of that name.
    void Add(Player player);
    std::optional<Player> Find(const std::string& name) const;
    bool PasswordMatches(const std::string& name, const std::string& password) const;

    bool SetPassword(const std::string& name, std::string password);
    bool SetBalance(const std::string& name, double balance);
    std::optional<double> Balance(const std::string& name) const;
    bool SetRefusal(const std::string& name, LoginRefusal refusal);
    // A bet: the amount off the balance and one more play counted, when the balance covers it. The
    // new balance, or nullopt (nothing changed) for an unknown player or a balance short of it.
    std::optional<double> ChargeForPlay(const std::string& name, double amount);
    // A win paid: the new balance, or nullopt for an unknown player.
    std::optional<double> Credit(const std::string& name, double amount);

    // A new session for the player: its key, or nullopt for an unknown player. A player holds one
    // session at a time; an older key stops working.
    std::optional<std::string> OpenSession(const std::string& name);
    // The player a key belongs to, or nullopt for a key never given out or already ended.
    std::optional<std::string> SessionPlayer(const std::string& key) const;
    void EndSession(const std::string& key);
    // Ends the player's session, as a server-side expiry would.
    void EndSessionsOf(const std::string& name);

private:
    mutable std::mutex mutex_;
    std::map<std::string, Player> players_;
    std::map<std::string, std::string> sessions_;  // key -> player name
};

}  // namespace devserver
