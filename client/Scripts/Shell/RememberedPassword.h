// Keeps the remembered login true after a password change: when the login screen remembers this player,
// the protected store gets the new password, so the next start does not log in with the old one. A login
// that is not remembered, or remembered for someone else, is left alone. No screen types.
#pragma once

#include <string_view>

#include "platform/storage/Preferences.h"
#include "platform/storage/SecretStore.h"

struct RememberedPassword {
    // True when the stored password was replaced.
    static bool Update(platform::Preferences& preferences, platform::SecretStore& secrets,
                       std::string_view player, std::string_view newPassword);
};
