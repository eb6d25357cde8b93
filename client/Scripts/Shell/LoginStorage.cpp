// The process's preferences and protected store, or the ones a test gave.
#include "Shell/LoginStorage.h"

#include <memory>

#include "platform/storage/ProtectedStore.h"

namespace {

// Each getter returns the override if one is set, else a function-local static built on first
// need. Overrides are not owned and must outlive their use.
platform::Preferences* preferencesInUse = nullptr;
platform::SecretStore* secretsInUse = nullptr;

}  // namespace

platform::Preferences& LoginStorage::Preferences() {
    if (preferencesInUse) return *preferencesInUse;
    static platform::Preferences file(kAppFolder);
    return file;
}

platform::SecretStore& LoginStorage::Secrets() {
    if (secretsInUse) return *secretsInUse;
    static platform::ProtectedStore store(kSecretSchema);
    return store;
}

// Replaces both at once; a null puts that one back to its default.
void LoginStorage::Use(platform::Preferences* preferences, platform::SecretStore* secrets) {
    preferencesInUse = preferences;
    secretsInUse = secrets;
}
