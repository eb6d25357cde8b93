// The remembered login and the installation token over the preferences file and the secret store.
#include "Shell/LoginPreferences.h"

#include "platform/core/Log.h"

// Keeps the user name, the flags and the installation token in the preferences, and the password
// in the secret store. Apply turns a login answer's decision into Save or Clear, and Remembered
// reads back what they left. Both stores are held by reference and must outlive this object.
LoginPreferences::LoginPreferences(platform::Preferences& preferences, platform::SecretStore& secrets)
    : preferences_(preferences), secrets_(secrets) {}

// Returns the password it moved, so that Remembered can use it even if the secret store did not
// keep it; nullopt means there was none to move.
std::optional<std::string> LoginPreferences::MoveLegacyPassword() {
    if (!preferences_.HasKey(kPassword)) return std::nullopt;
    std::string password = preferences_.GetString(kPassword);
    // Deleted even when the secret store keeps nothing: a password never stays in the clear.
    if (secrets_.Store(kPassword, password))
        platform::Log::Info("Login: moved the remembered password into the protected store");
    preferences_.DeleteKey(kPassword);
    preferences_.Save();
    return password;
}

std::optional<RememberedLogin> LoginPreferences::Remembered() {
    // Runs before the "played" check, so a plain password is removed even when no login is
    // remembered.
    std::optional<std::string> legacy = MoveLegacyPassword();
    if (preferences_.GetString(kPlayed) != "true") return std::nullopt;
    RememberedLogin login{preferences_.GetString(kPlayer), {}};
    // If the secret store finds nothing, the name still comes back, with an empty password.
    login.password = legacy ? *legacy : secrets_.Lookup(kPassword).value_or("");
    return login;
}

void LoginPreferences::Save(std::string_view player, std::string_view password) {
    preferences_.SetString(kPlayer, player);
    secrets_.Store(kPassword, password);
    preferences_.SetString(kPlayed, "true");
    preferences_.Save();
}

// Leaves "visited" and the token alone, so the installation keeps its token when the login is
// forgotten.
void LoginPreferences::Clear() {
    preferences_.SetString(kPlayed, "false");
    preferences_.SetString(kPlayer, "");
    secrets_.Clear(kPassword);
    preferences_.Save();
}

void LoginPreferences::Apply(CredentialAction action, std::string_view player, std::string_view password) {
    if (action == CredentialAction::Save) Save(player, password);
    if (action == CredentialAction::Clear) Clear();
}

std::string LoginPreferences::SystemToken(platform::Random& random, int64_t utcUnixMillis) {
    std::string stored = preferences_.GetString(kSystemToken);
    // Needs both the flag and a non-empty token; otherwise a new token is made and stored.
    if (preferences_.GetString(kVisited) == "true" && !stored.empty()) return stored;
    std::string token = MakeToken(random, utcUnixMillis);
    preferences_.SetString(kVisited, "true");
    preferences_.SetString(kSystemToken, token);
    preferences_.Save();
    return token;
}

std::string LoginPreferences::MakeToken(platform::Random& random, int64_t utcUnixMillis) {
    // The upper bound is exclusive: 0 to 25 gives 'a' to 'z'.
    auto letter = [&random] { return static_cast<char>('a' + random.Range(0, 26)); };
    std::string token(1, letter());
    token += std::to_string(utcUnixMillis);
    token += letter();
    token += std::to_string(random.Range(0, 1000));
    return token;
}
