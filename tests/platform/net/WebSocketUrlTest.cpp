/*
 * Checks that a WebSocket address is split into the parts needed to connect and to write the
 * request, and that a malformed one gives no result.
 */
#include "platform/net/WebSocketUrl.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(WebSocketUrl, SplitsAddressesIntoHostPortAndTarget) {
    struct Case {
        const char* url;
        bool tls;
        const char* host;
        const char* port;
        const char* target;
        const char* hostHeader;
    };
    // The fragment is dropped, and a missing port becomes 80 or 443 without appearing in the host
    // header. IPv6 brackets come off the host but stay in the header.
    for (const Case& c : {
             Case{"ws://127.0.0.1:3005", false, "127.0.0.1", "3005", "/", "127.0.0.1:3005"},
             Case{"ws://games.example/socket?room=2#x", false, "games.example", "80", "/socket?room=2",
                  "games.example"},
             Case{"wss://games.example", true, "games.example", "443", "/", "games.example"},
             Case{"wss://[::1]:8443/ws", true, "::1", "8443", "/ws", "[::1]:8443"},
             Case{"ws://host?q=1", false, "host", "80", "/?q=1", "host"},
         }) {
        std::optional<WebSocketUrl> url = ParseWebSocketUrl(c.url);
        ASSERT_TRUE(url) << c.url;
        EXPECT_EQ(url->tls, c.tls) << c.url;
        EXPECT_EQ(url->host, c.host) << c.url;
        EXPECT_EQ(url->port, c.port) << c.url;
        EXPECT_EQ(url->target, c.target) << c.url;
        EXPECT_EQ(url->hostHeader, c.hostHeader) << c.url;
    }
}

TEST(WebSocketUrl, RefusesWhatIsNotAWebSocketAddress) {
    // Ports run from 1 to 65535, so 0 and 65536 both fail. Spaces and line breaks would corrupt
    // the request line.
    for (const char* url : {"", "http://host/", "ws://", "ws://:80", "ws://host:", "ws://host:0",
                            "ws://host:65536", "ws://host:80x", "ws://[::1", "ws://[::1]x", "ws://user@host",
                            "ws://host/a b", "ws://host/\r\nX: 1"}) {
        EXPECT_FALSE(ParseWebSocketUrl(url)) << url;
    }
}

}  // namespace
