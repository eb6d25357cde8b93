// Where the login screen keeps what it remembers: this client's preferences file and the desktop's
// protected store, opened on first use. Tests put their own in place so no run touches the user's.
#pragma once

#include "platform/storage/Preferences.h"
#include "platform/storage/SecretStore.h"

class LoginStorage {
public:
    static constexpr const char* kAppFolder = "amusement-client";
    static constexpr const char* kSecretSchema = "org.amusement.client.Password";

    static platform::Preferences& Preferences();
    static platform::SecretStore& Secrets();
    // Both are used instead of the defaults until called again with nulls.
    static void Use(platform::Preferences* preferences, platform::SecretStore* secrets);
};
