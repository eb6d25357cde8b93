// One WebSocket the network phase holds for its owner (see NetworkSystem::OpenWebSocket): the transport, the
// owner's life token, and when the socket is dropped once the owner has gone.
#pragma once

#include <memory>
#include <optional>

#include "platform/net/IWebSocket.h"

namespace platform {

struct HeldWebSocket {
    std::unique_ptr<IWebSocket> socket;
    std::weak_ptr<char> owner;
    // Set when the owner went: the socket is dropped then, whether or not the peer answered the close.
    std::optional<double> dropAt;

    bool OwnerGone() const { return owner.expired(); }
};

}  // namespace platform
