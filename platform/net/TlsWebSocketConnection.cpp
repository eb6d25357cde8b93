// The TLS stream's WebSocket connection.
#include "platform/net/BeastWebSocketConnection.h"

namespace platform {

std::unique_ptr<WebSocketConnection> MakeTlsWebSocketConnection(boost::asio::io_context& ioc,
                                                                WebSocketEventQueue& events,
                                                                WebSocketUrl url) {
    return std::make_unique<beastws::BeastWebSocketConnection<true>>(ioc, events, std::move(url));
}

}  // namespace platform
