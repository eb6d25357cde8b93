// The TLS stream's WebSocket reads, writes and close handshake (see TlsWebSocketConnection.cpp).
#include "platform/net/BeastWebSocketConnection.h"

namespace platform::beastws {

template void BeastWebSocketConnection<true>::Read();
template void BeastWebSocketConnection<true>::WriteNext();
template void BeastWebSocketConnection<true>::StartClose(int code);

}  // namespace platform::beastws
