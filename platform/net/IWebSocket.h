// The WebSocket transport as the rest of the client sees it, so scene tests can put a fake in its place.
// Main thread only. Events (opened, message, error, closed) are handed to the handlers by DispatchEvents,
// once per frame, in the order they happened; nothing calls a handler at any other time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class WebSocketState { Connecting, Open, Closing, Closed };

struct WebSocketHandlers {
    std::function<void()> onOpened;
    // One whole message (its fragments joined), as received.
    std::function<void(const std::vector<std::uint8_t>& bytes)> onMessage;
    std::function<void(const std::string& error)> onError;
    // The last event of a connection; 1006 when it ended without a close handshake.
    std::function<void(int closeCode)> onClosed;
};

struct WebSocketSendResult {
    bool sent = false;
    std::string error;
    explicit operator bool() const { return sent; }
};

class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    // ws://host[:port][/path] or wss://...; a connection that fails gives an error, then closed(1006).
    virtual void Connect(const std::string& url) = 0;
    virtual WebSocketState State() const = 0;
    // Handlers are looked up when each event is dispatched: one removed before then is not called.
    virtual void SetHandlers(WebSocketHandlers handlers) = 0;
    virtual void ClearHandlers() = 0;
    // Refused with an error unless the connection is open.
    virtual WebSocketSendResult SendText(std::string text) = 0;
    // Ends with a closed event within a bounded time on the client's clock, even if the peer never answers.
    virtual void Close(int code = 1000) = 0;
    virtual void DispatchEvents() = 0;
};

using WebSocketFactory = std::function<std::unique_ptr<IWebSocket>()>;

}  // namespace platform
