// The one object a WebSocket's I/O thread and the main thread share: events are pushed from any thread and
// dispatched on the main thread in arrival order, with the connection state following what was dispatched.
// Nothing is dispatched after the closed event. Used by WebSocketClient and by the fake.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/IWebSocket.h"

namespace platform {

struct WebSocketEvent {
    enum class Kind { Opened, Message, Error, Closed };
    Kind kind = Kind::Opened;
    std::vector<std::uint8_t> bytes;
    std::string error;
    int closeCode = 0;

    static WebSocketEvent Opened() { return {Kind::Opened, {}, {}, 0}; }
    static WebSocketEvent Message(std::vector<std::uint8_t> bytes) {
        return {Kind::Message, std::move(bytes), {}, 0};
    }
    static WebSocketEvent Error(std::string text) { return {Kind::Error, {}, std::move(text), 0}; }
    static WebSocketEvent Closed(int code) { return {Kind::Closed, {}, {}, code}; }
};

class WebSocketEventQueue {
public:
    // Any thread.
    void Push(WebSocketEvent event);
    size_t Size() const;

    // Main thread.
    void SetHandlers(WebSocketHandlers handlers) { handlers_ = std::move(handlers); }
    void ClearHandlers() { handlers_ = {}; }
    WebSocketState State() const { return state_; }
    void SetState(WebSocketState state) { state_ = state; }
    // Hands every event queued so far to the handlers; events pushed meanwhile wait for the next call.
    void Dispatch();

private:
    void Deliver(const WebSocketEvent& event);

    std::mutex mutex_;
    std::vector<WebSocketEvent> queue_;
    // The queue's length, written under the lock and read without it: a frame with nothing to hand over
    // does not take the lock, which the I/O thread would then have to wait for.
    std::atomic<size_t> queued_{0};
    // The other of the two buffers Dispatch swaps with the queue, kept with its capacity so that a steady
    // flow of events allocates no queue.
    std::vector<WebSocketEvent> spare_;
    WebSocketHandlers handlers_;
    WebSocketState state_ = WebSocketState::Closed;
    bool ended_ = false;
};

}  // namespace platform
