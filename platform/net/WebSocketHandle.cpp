// The handle's calls, and the guard that keeps a socket's events from an owner that has gone.
#include "platform/net/WebSocketHandle.h"

#include "platform/net/HeldWebSocket.h"

namespace platform {
namespace {

// Passes a component's calls on to a socket it refers to only weakly. Live gives Subscribe,
// SendText and Close a shared hold for the length of the call, or null once the socket has gone or
// dropAt is set. State ignores dropAt, so a socket on its way out still reports its own state.
template <class... Args>
std::function<void(Args...)> WhileOwnerLives(const std::weak_ptr<char>& owner,
                                             std::function<void(Args...)> handler) {
    // An empty handler stays empty; wrapped, it would look set and throw std::bad_function_call
    // when its event came.
    if (!handler) return {};
    // The owner is captured weakly, so a stored handler does not prolong its life.
    return [owner, handler = std::move(handler)](Args... args) {
        if (!owner.expired()) handler(args...);
    };
}

}  // namespace

std::shared_ptr<HeldWebSocket> WebSocketHandle::Live() const {
    std::shared_ptr<HeldWebSocket> held = held_.lock();
    return held && !held->dropAt ? held : nullptr;
}

WebSocketState WebSocketHandle::State() const {
    std::shared_ptr<HeldWebSocket> held = held_.lock();
    return held ? held->socket->State() : WebSocketState::Closed;
}

void WebSocketHandle::Subscribe(WebSocketHandlers handlers) {
    std::shared_ptr<HeldWebSocket> held = Live();
    if (!held) return;
    held->socket->SetHandlers({WhileOwnerLives(held->owner, std::move(handlers.onOpened)),
                               WhileOwnerLives(held->owner, std::move(handlers.onMessage)),
                               WhileOwnerLives(held->owner, std::move(handlers.onError)),
                               WhileOwnerLives(held->owner, std::move(handlers.onClosed))});
}

WebSocketSendResult WebSocketHandle::SendText(std::string text) {
    std::shared_ptr<HeldWebSocket> held = Live();
    if (!held) return {false, "WebSocket is not open"};
    return held->socket->SendText(std::move(text));
}

void WebSocketHandle::Close(int code) {
    if (std::shared_ptr<HeldWebSocket> held = Live()) held->socket->Close(code);
}

}  // namespace platform
