// The routes by path: method, whether a session key is needed, and the handler. Each game family
// registers its own routes into the table, so no single function grows with every game.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/FormCodec.h"
#include "devserver/HttpAnswer.h"
#include "devserver/HttpRequest.h"

namespace devserver {

enum class RouteAccess {
    Open,     // no session key needed (configuration, login)
    Session,  // "Bearer " + a live session key in the room_auth header, else "expired"
};

// What a handler gets: the request, its decoded form, and for session routes the caller.
struct RouteCall {
    const HttpRequest& request;
    const FormFields& form;
    std::string player;      // empty on open routes
    std::string sessionKey;  // empty on open routes

    const std::string* Field(std::string_view name) const { return FormCodec::Find(form, name); }
    // The values of all the named fields in the order named, or nullopt when any is missing.
    std::optional<std::vector<std::string>> Fields(std::initializer_list<std::string_view> names) const;
};

using RouteHandler = std::function<HttpAnswer(const RouteCall&)>;

struct Route {
    std::string method;
    RouteAccess access = RouteAccess::Open;
    RouteHandler handler;
};

class RouteTable {
public:
    // Replaces a route already registered on the path.
    void Add(std::string_view method, std::string_view path, RouteAccess access, RouteHandler handler);
    std::optional<Route> Find(std::string_view path) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Route, std::less<>> routes_;
};

}  // namespace devserver
