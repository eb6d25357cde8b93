// An IWebSocket for scene tests: records the address, the texts sent and the close asked for; the test
// plays the server (opens, sends, fails, closes), and its events reach the handlers at the next
// DispatchEvents, through the same queue the real client uses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/IWebSocket.h"
#include "platform/net/WebSocketEventQueue.h"

namespace platform {

class FakeWebSocket final : public IWebSocket {
public:
    void Connect(const std::string& url) override;
    WebSocketState State() const override { return events_.State(); }
    void SetHandlers(WebSocketHandlers handlers) override { events_.SetHandlers(std::move(handlers)); }
    void ClearHandlers() override { events_.ClearHandlers(); }
    WebSocketSendResult SendText(std::string text) override;
    // The fake peer answers at once, closed(code) delivered at the next dispatch, unless it is set not to
    // answer: then the socket stays closing.
    void Close(int code = 1000) override;
    void DispatchEvents() override { events_.Dispatch(); }

    const std::string& Url() const { return url_; }
    const std::vector<std::string>& Sent() const { return sent_; }
    std::optional<int> CloseRequested() const { return closeRequested_; }

    void ServerOpens() { events_.Push(WebSocketEvent::Opened()); }
    void ServerSends(const std::string& text) {
        events_.Push(WebSocketEvent::Message({text.begin(), text.end()}));
    }
    // What a dropped connection gives: an error, then closed(1006).
    void ServerFails(std::string error);
    void ServerCloses(int code) { events_.Push(WebSocketEvent::Closed(code)); }
    void SetPeerAnswersClose(bool answers) { peerAnswersClose_ = answers; }

private:
    WebSocketEventQueue events_;
    std::string url_;
    std::vector<std::string> sent_;
    std::optional<int> closeRequested_;
    bool peerAnswersClose_ = true;
};

}  // namespace platform
