// Route lookup and the field helper of RouteCall.
#include "devserver/RouteTable.h"

namespace devserver {

// Gathers a handler's form fields all or nothing, and keeps the routes in a locked map. Find hands
// out a copy of the route, so the caller can run its handler without the lock, even while Add
// replaces that route.
std::optional<std::vector<std::string>> RouteCall::Fields(
    std::initializer_list<std::string_view> names) const {
    std::vector<std::string> values;
    for (std::string_view name : names) {
        const std::string* value = Field(name);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

void RouteTable::Add(std::string_view method, std::string_view path, RouteAccess access,
                     RouteHandler handler) {
    std::lock_guard lock(mutex_);
    // The path alone is the key: registering a second method on a path replaces the first.
    routes_.insert_or_assign(std::string(path), Route{std::string(method), access, std::move(handler)});
}

std::optional<Route> RouteTable::Find(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = routes_.find(path);
    if (it == routes_.end()) return std::nullopt;
    return it->second;
}

}  // namespace devserver
