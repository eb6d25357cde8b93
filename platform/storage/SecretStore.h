// Where remembered secrets (the login password) live: never the preferences file, never in the clear.
// ProtectedStore is the desktop's secret service; MemorySecretStore stands in for it in tests of callers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // False when nothing can be kept; then Store keeps nothing and Lookup finds nothing.
    virtual bool IsAvailable() = 0;
    virtual bool Store(std::string_view key, std::string_view secret) = 0;
    virtual std::optional<std::string> Lookup(std::string_view key) = 0;
    // True when nothing is stored under the key afterwards (also when nothing was).
    virtual bool Clear(std::string_view key) = 0;
};

}  // namespace platform
