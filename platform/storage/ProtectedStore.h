// The remembered password in the desktop's secret service through libsecret, under a schema of this app and
// one attribute "key". Where no service answers (no session bus, no service on it, or an error) it keeps
// nothing and logs one line saying so; the bus is probed first with a short time-out so a machine without one
// never waits.
#pragma once

#include <string>

#include "platform/storage/SecretStore.h"

namespace platform {

class ProtectedStore : public SecretStore {
public:
    // schemaName names this app's items in the service (for example "org.example.client.Password").
    explicit ProtectedStore(std::string schemaName, std::string label = "Remembered password");

    bool IsAvailable() override;
    bool Store(std::string_view key, std::string_view secret) override;
    std::optional<std::string> Lookup(std::string_view key) override;
    bool Clear(std::string_view key) override;

private:
    enum class State { Unknown, Available, Unavailable };
    void MarkUnavailable(const std::string& reason);

    std::string schemaName_;
    std::string label_;
    State state_ = State::Unknown;
};

}  // namespace platform
