// The login's stored preferences: the remembered user name ("played", "player") with its password in the
// secret store, the move of a plain "password" left by earlier builds into that store, and the
// installation token ("visited", "system_token"). Every change is saved at once. No screen types here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SecretStore.h"

struct RememberedLogin {
    std::string player;
    std::string password;
};

// What a login answer does with the remembered credentials.
enum class CredentialAction { Untouched, Save, Clear };

class LoginPreferences {
public:
    static constexpr std::string_view kPlayed = "played";
    static constexpr std::string_view kPlayer = "player";
    // The key of the password in the secret store, and of the plain value earlier builds left behind.
    static constexpr std::string_view kPassword = "password";
    static constexpr std::string_view kVisited = "visited";
    static constexpr std::string_view kSystemToken = "system_token";

    LoginPreferences(platform::Preferences& preferences, platform::SecretStore& secrets);

    // The remembered login when "played" is "true". A plain "password" preference is first moved into the
    // secret store and deleted, and read this once in place of the stored one.
    std::optional<RememberedLogin> Remembered();

    void Save(std::string_view player, std::string_view password);
    void Clear();
    void Apply(CredentialAction action, std::string_view player, std::string_view password);

    // The token of this installation: the stored one, or a new one that is stored with "visited".
    std::string SystemToken(platform::Random& random, int64_t utcUnixMillis);
    // A lower-case letter, the Unix milliseconds, a letter and a number 0-999 ("k1700000000000q42").
    static std::string MakeToken(platform::Random& random, int64_t utcUnixMillis);

private:
    std::optional<std::string> MoveLegacyPassword();

    platform::Preferences& preferences_;
    platform::SecretStore& secrets_;
};
