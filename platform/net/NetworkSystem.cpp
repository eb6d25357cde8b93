// The real transports by default, timed on the engine's clock; the sockets' pump and their end when the
// owner goes.
#include "platform/net/NetworkSystem.h"

#include "platform/net/HeldWebSocket.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "platform/net/WebSocketCloseCode.h"

namespace platform {

NetworkSystem::NetworkSystem()
    : http_(std::make_unique<HttpClient>(FrameClock::Main())),
      makeWebSocket_([] { return std::make_unique<WebSocketClient>(FrameClock::Main()); }) {}

NetworkSystem::~NetworkSystem() = default;

WebSocketHandle NetworkSystem::OpenWebSocket(const Trackable& owner, const std::string& url,
                                             WebSocketHandlers handlers) {
    auto held = std::make_shared<HeldWebSocket>();
    held->socket = makeWebSocket_();
    held->owner = owner.LifeToken();
    held->socket->Connect(url);
    sockets_.push_back(held);
    WebSocketHandle handle(held);
    handle.Subscribe(std::move(handlers));
    return handle;
}

void NetworkSystem::StepFrame(Engine& engine, double) {
    http_->Poll();
    PumpWebSockets(engine.Clock().RealtimeSinceStartup());
}

void NetworkSystem::PumpWebSockets(double now) {
    // By index, and nothing removed until the end: a handler may open another socket.
    for (size_t i = 0; i < sockets_.size(); ++i) {
        HeldWebSocket& held = *sockets_[i];
        if (!held.dropAt && held.OwnerGone()) {
            held.socket->ClearHandlers();
            held.socket->Close(static_cast<int>(WebSocketCloseCode::Away));
            held.dropAt = now + kLeaveCloseSeconds;
        }
        held.socket->DispatchEvents();
    }
    std::erase_if(sockets_, [now](const std::shared_ptr<HeldWebSocket>& held) {
        return held->socket->State() == WebSocketState::Closed || (held->dropAt && now >= *held->dropAt);
    });
}

}  // namespace platform
