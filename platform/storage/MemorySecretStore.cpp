// The in-memory secret store: a map, or nothing at all when it plays an absent service.
#include "platform/storage/MemorySecretStore.h"

#include "platform/core/Log.h"

namespace platform {

// Keeps secrets in a map that lasts as long as the object. Store, Lookup and Clear each ask
// IsAvailable first, so an absent service is logged once, whichever call comes first, and the map
// stays empty.
bool MemorySecretStore::IsAvailable() {
    if (!available_ && !reported_) {
        reported_ = true;
        Log::Warning("ProtectedStore: no secret service; the password is not remembered");
    }
    return available_;
}

bool MemorySecretStore::Store(std::string_view key, std::string_view secret) {
    if (!IsAvailable()) return false;
    secrets_.insert_or_assign(std::string(key), std::string(secret));
    return true;
}

std::optional<std::string> MemorySecretStore::Lookup(std::string_view key) {
    if (!IsAvailable()) return std::nullopt;
    // The map's transparent comparison lets the view be searched for without building a string.
    auto it = secrets_.find(key);
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

bool MemorySecretStore::Clear(std::string_view key) {
    if (!IsAvailable()) return false;
    if (auto it = secrets_.find(key); it != secrets_.end()) secrets_.erase(it);
    return true;
}

}  // namespace platform
