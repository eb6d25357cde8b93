// Parsing of WebSocket addresses.
#include "platform/net/WebSocketUrl.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

bool IsPrintable(char c) {
    return c > 0x20 && c < 0x7f;
}

bool ValidPort(std::string_view text) {
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The end test refuses trailing characters: "80a" parses as 80 but stops before the a. A
    // number too large for int comes back as an error.
    return error == std::errc() && end == text.data() + text.size() && port > 0 && port <= 65535;
}

// Fills host and port from "host", "host:port", "[v6]" or "[v6]:port".
bool SplitAuthority(std::string_view authority, WebSocketUrl& url) {
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        std::string_view rest = authority.substr(close + 1);
        // "[::1]" and "[::1]:90" pass, "[::1]90" and "[::1]:" do not. port is assigned inside the
        // condition.
        if (!rest.empty() && (!rest.starts_with(':') || (port = rest.substr(1)).empty())) return false;
    } else if (size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) return false;
    }
    if (host.empty() || host.find_first_of("@[]") != std::string_view::npos) return false;
    if (!port.empty() && !ValidPort(port)) return false;
    url.host = std::string(host);
    url.port = port.empty() ? (url.tls ? "443" : "80") : std::string(port);
    url.hostHeader = std::string(authority);
    return true;
}

}  // namespace

std::optional<WebSocketUrl> ParseWebSocketUrl(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsPrintable)) return std::nullopt;
    WebSocketUrl url;
    if (text.starts_with("ws://")) {
        text.remove_prefix(5);
    } else if (text.starts_with("wss://")) {
        url.tls = true;
        text.remove_prefix(6);
    } else {
        return std::nullopt;
    }
    // Without a # find gives npos, and substr then keeps the whole text.
    text = text.substr(0, text.find('#'));
    size_t end = text.find_first_of("/?");
    if (!SplitAuthority(text.substr(0, end), url)) return std::nullopt;
    std::string_view target = end == std::string_view::npos ? std::string_view() : text.substr(end);
    url.target = target.starts_with('/') ? std::string(target) : "/" + std::string(target);
    return url;
}

}  // namespace platform
