// The plain stream's WebSocket connection.
#include "platform/net/BeastWebSocketConnection.h"

namespace platform {

// Builds the connection over an unencrypted stream; `ioc` and `events` go in by reference and
// cannot be copied, so the caller must keep both alive longer than the result.
std::unique_ptr<WebSocketConnection> MakePlainWebSocketConnection(boost::asio::io_context& ioc,
                                                                  WebSocketEventQueue& events,
                                                                  WebSocketUrl url) {
    return std::make_unique<beastws::BeastWebSocketConnection<false>>(ioc, events, std::move(url));
}

}  // namespace platform
