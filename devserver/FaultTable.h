// The faults set per route path. Tests set and clear them from their own thread while the
// server's I/O thread takes one use per request, so every call locks.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/RouteFault.h"

namespace devserver {

class FaultTable {
public:
    // Replaces any fault already set on the path.
    void Set(std::string_view path, RouteFault fault);
    void Clear(std::string_view path);
    void ClearAll();
    // The fault for one request on the path, if any; a counted fault loses one use and goes when spent.
    std::optional<RouteFault> Take(std::string_view path);
    // Uses left of the fault on the path: 0 when none is set, -1 when it lasts until cleared.
    int UsesLeft(std::string_view path) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, RouteFault, std::less<>> faults_;
};

}  // namespace devserver
