// The same keys the login screen reads.
#include "Shell/RememberedPassword.h"

#include "Shell/LoginPreferences.h"
#include "platform/core/Log.h"

// Replaces the stored password only when the preferences say a login is remembered and the
// remembered name equals `player` exactly; a failed store also returns false, and then nothing is
// logged.
bool RememberedPassword::Update(platform::Preferences& preferences, platform::SecretStore& secrets,
                                std::string_view player, std::string_view newPassword) {
    if (preferences.GetString(LoginPreferences::kPlayed) != "true") return false;
    if (preferences.GetString(LoginPreferences::kPlayer) != player) return false;
    if (!secrets.Store(LoginPreferences::kPassword, newPassword)) return false;
    platform::Log::Info("Password change: the remembered password was replaced");
    return true;
}
