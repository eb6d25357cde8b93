// A WebSocket connection on Boost.Beast with an I/O thread of its own. The I/O thread only pushes events
// into the client's queue; DispatchEvents hands them to the handlers on the main thread, once per frame.
// Messages above 1 MiB end the connection with an error; pings are answered; a close the peer does not
// answer ends on the FrameClock after CloseTimeoutSeconds; a peer that sends nothing for
// 10 s (real time, a ping after 5 s included), or breaks the protocol and then goes quiet, ends with an
// error and closed(1006).
// Beast stays inside the connection sources.
#pragma once

#include <memory>

#include "platform/core/FrameClock.h"
#include "platform/net/IWebSocket.h"

namespace platform {

class WebSocketClient final : public IWebSocket {
public:
    static constexpr size_t kMaxMessageBytes = 1024 * 1024;
    static constexpr double kCloseTimeoutSeconds = 2.0;
    static constexpr int kIdleSeconds = 10;  // real time; a ping goes out after half of it

    explicit WebSocketClient(FrameClock& clock = FrameClock::Main());
    // Abandons the connection at once, in whatever state it is, and joins the I/O thread.
    ~WebSocketClient() override;
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void Connect(const std::string& url) override;
    WebSocketState State() const override;
    void SetHandlers(WebSocketHandlers handlers) override;
    void ClearHandlers() override;
    WebSocketSendResult SendText(std::string text) override;
    void Close(int code = 1000) override;
    void DispatchEvents() override;

    // Events received and not yet dispatched.
    size_t QueuedEventCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
