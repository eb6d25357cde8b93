// The TLS stream's WebSocket connection: connecting and the handshakes here, the traffic (reads, writes and
// the close) in TlsWebSocketTraffic.cpp, so neither unit instantiates all of Beast over TLS.
#include "platform/net/BeastWebSocketConnection.h"

namespace platform {

namespace beastws {
extern template void BeastWebSocketConnection<true>::Read();
extern template void BeastWebSocketConnection<true>::WriteNext();
extern template void BeastWebSocketConnection<true>::StartClose(int code);
}  // namespace beastws

std::unique_ptr<WebSocketConnection> MakeTlsWebSocketConnection(boost::asio::io_context& ioc,
                                                                WebSocketEventQueue& events,
                                                                WebSocketUrl url) {
    return std::make_unique<beastws::BeastWebSocketConnection<true>>(ioc, events, std::move(url));
}

}  // namespace platform
