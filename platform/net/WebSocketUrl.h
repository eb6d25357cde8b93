// Splits a ws:// or wss:// address into what connecting needs. Plain logic, no I/O.
// Anything with spaces or control characters is refused, so an address cannot add lines to the handshake.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct WebSocketUrl {
    bool tls = false;
    std::string host;        // without brackets for an IPv6 literal
    std::string port;        // the default for the scheme when the address names none
    std::string target;      // path and query, "/" at least
    std::string hostHeader;  // host[:port] as written in the address
};

std::optional<WebSocketUrl> ParseWebSocketUrl(std::string_view url);

}  // namespace platform
