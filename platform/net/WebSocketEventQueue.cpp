// Queueing across threads and the main-thread hand-over of WebSocket events.
#include "platform/net/WebSocketEventQueue.h"

#include <utility>

namespace platform {
namespace {

// Called through a copy, so a handler that replaces or clears the handlers does not destroy itself mid-call.
template <class Handler, class... Args>
void Call(const Handler& handler, Args&&... args) {
    if (!handler) return;
    Handler copy = handler;
    copy(std::forward<Args>(args)...);
}

}  // namespace

void WebSocketEventQueue::Push(WebSocketEvent event) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(event));
    queued_.store(queue_.size(), std::memory_order_release);
}

size_t WebSocketEventQueue::Size() const {
    return queued_.load(std::memory_order_acquire);
}

void WebSocketEventQueue::Dispatch() {
    if (queued_.load(std::memory_order_acquire) == 0) return;
    // Taken out of the member first: a handler that dispatches again gets a buffer of its own.
    std::vector<WebSocketEvent> events = std::move(spare_);
    events.clear();
    {
        std::lock_guard lock(mutex_);
        events.swap(queue_);
        queued_.store(0, std::memory_order_release);
    }
    for (const WebSocketEvent& event : events) {
        if (ended_) break;
        Deliver(event);
    }
    events.clear();
    spare_ = std::move(events);
}

void WebSocketEventQueue::Deliver(const WebSocketEvent& event) {
    switch (event.kind) {
        case WebSocketEvent::Kind::Opened:
            // An owner that closed while connecting has given the connection up already.
            if (state_ != WebSocketState::Connecting) return;
            state_ = WebSocketState::Open;
            Call(handlers_.onOpened);
            return;
        case WebSocketEvent::Kind::Message:
            Call(handlers_.onMessage, event.bytes);
            return;
        case WebSocketEvent::Kind::Error:
            Call(handlers_.onError, event.error);
            return;
        case WebSocketEvent::Kind::Closed:
            state_ = WebSocketState::Closed;
            ended_ = true;
            Call(handlers_.onClosed, event.closeCode);
            return;
    }
}

}  // namespace platform
