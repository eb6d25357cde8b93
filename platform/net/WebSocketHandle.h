// A component's hold on a WebSocket the network phase owns (see NetworkSystem::OpenWebSocket). Copyable; it
// never keeps the socket alive. Once the network phase has let the socket go (it closed, or its owner went)
// the handle reads as Closed, sends nothing and ignores Close.
#pragma once

#include <memory>
#include <string>

#include "platform/net/IWebSocket.h"

namespace platform {

struct HeldWebSocket;

class WebSocketHandle {
public:
    WebSocketHandle() = default;
    explicit WebSocketHandle(std::weak_ptr<HeldWebSocket> held) : held_(std::move(held)) {}

    // The network phase still holds the socket.
    bool Valid() const { return !held_.expired(); }
    WebSocketState State() const;
    // The handlers for the socket's events, in place of any given before. They are called on the main thread
    // in the network phase, and never once the owner is gone.
    void Subscribe(WebSocketHandlers handlers);
    // Refused with an error unless the socket is open.
    WebSocketSendResult SendText(std::string text);
    // The closed event follows when the peer answers, or after a bounded wait.
    void Close(int code = 1000);

private:
    std::shared_ptr<HeldWebSocket> Live() const;

    std::weak_ptr<HeldWebSocket> held_;
};

}  // namespace platform
