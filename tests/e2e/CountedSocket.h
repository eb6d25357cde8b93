// The real WebSocket client, counted, for the e2e tests of the socket games: the harness waits until every
// frame sent either way has arrived before it steps the clock on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/SocketEndpoint.h"
#include "platform/core/FrameClock.h"
#include "platform/net/WebSocketClient.h"

namespace e2e {

// The real client, counted, so the harness can wait until every frame sent either way has arrived.
class CountedSocket final : public platform::IWebSocket {
public:
    explicit CountedSocket(const devserver::SocketEndpoint* endpoint)
        : inner_(platform::FrameClock::Main()),
          sentBefore_(endpoint ? endpoint->SentFrames() : 0),
          receivedBefore_(endpoint ? endpoint->ReceivedFrames().size() : 0) {
        current = this;
    }
    ~CountedSocket() override {
        if (current == this) current = nullptr;
    }
    void Connect(const std::string& url) override { inner_.Connect(url); }
    platform::WebSocketState State() const override { return inner_.State(); }
    void SetHandlers(platform::WebSocketHandlers handlers) override {
        auto onMessage = std::move(handlers.onMessage);
        handlers.onMessage = [this, onMessage](const std::vector<std::uint8_t>& bytes) {
            ++received_;
            if (onMessage) onMessage(bytes);
        };
        inner_.SetHandlers(std::move(handlers));
    }
    void ClearHandlers() override {
        // Messages still arrive and count; nobody hears them.
        inner_.SetHandlers({.onOpened = {},
                            .onMessage = [this](const auto&) { ++received_; },
                            .onError = {},
                            .onClosed = {}});
    }
    platform::WebSocketSendResult SendText(std::string text) override {
        platform::WebSocketSendResult result = inner_.SendText(std::move(text));
        if (result) ++sent_;
        return result;
    }
    void Close(int code) override { inner_.Close(code); }
    void DispatchEvents() override { inner_.DispatchEvents(); }

    // Everything sent has reached the server, and everything it wrote has reached this client. (The state
    // changes when its event is handed over, so a queued event ends the connecting.)
    bool Settled(const devserver::SocketEndpoint& endpoint) const {
        if (inner_.State() == platform::WebSocketState::Connecting) return inner_.QueuedEventCount() > 0;
        if (inner_.State() != platform::WebSocketState::Open) return true;
        return endpoint.ReceivedFrames().size() >= receivedBefore_ + sent_ &&
               received_ + inner_.QueuedEventCount() >= endpoint.SentFrames() - sentBefore_;
    }

    static inline CountedSocket* current = nullptr;

private:
    platform::WebSocketClient inner_;
    size_t sentBefore_ = 0;      // what the server had written to earlier connections
    size_t receivedBefore_ = 0;  // and received from them
    size_t sent_ = 0;
    size_t received_ = 0;
};

}  // namespace e2e
