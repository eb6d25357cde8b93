// A SecretStore in memory for tests of its callers; it can also play a desktop without a secret service.
#pragma once

#include <map>
#include <string>

#include "platform/storage/SecretStore.h"

namespace platform {

class MemorySecretStore : public SecretStore {
public:
    // An unavailable store keeps nothing and logs one line the first time it is used, as ProtectedStore does.
    explicit MemorySecretStore(bool available = true) : available_(available) {}

    bool IsAvailable() override;
    bool Store(std::string_view key, std::string_view secret) override;
    std::optional<std::string> Lookup(std::string_view key) override;
    bool Clear(std::string_view key) override;

private:
    bool available_;
    bool reported_ = false;
    std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace platform
