// The fake socket's side of connecting, sending and closing.
#include "platform/testing/FakeWebSocket.h"

#include "platform/net/WebSocketCloseCode.h"

namespace platform {

// Records what the client side does and queues what the test's server side does, with one event
// queue that also holds the state. Connect only moves to Connecting; the test decides what
// follows.
void FakeWebSocket::Connect(const std::string& url) {
    url_ = url;
    events_.SetState(WebSocketState::Connecting);
}

WebSocketSendResult FakeWebSocket::SendText(std::string text) {
    if (State() != WebSocketState::Open) return {false, "WebSocket is not open"};
    sent_.push_back(std::move(text));
    return {true, {}};
}

void FakeWebSocket::Close(int code) {
    WebSocketState state = State();
    // A repeated call changes nothing, so after Close(1000) and then Close(1001) the recorded code
    // is still 1000.
    if (state == WebSocketState::Closing || state == WebSocketState::Closed) return;
    closeRequested_ = code;
    events_.SetState(WebSocketState::Closing);
    if (peerAnswersClose_) events_.Push(WebSocketEvent::Closed(code));
}

void FakeWebSocket::ServerFails(std::string error) {
    events_.Push(WebSocketEvent::Error(std::move(error)));
    events_.Push(WebSocketEvent::Closed(static_cast<int>(WebSocketCloseCode::Abnormal)));
}

}  // namespace platform
