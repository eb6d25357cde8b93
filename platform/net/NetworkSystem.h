// The engine's network phase, run every frame before components update: it polls the HTTP transport, so
// finished transfers are handed over, and pumps the WebSockets that components opened, so their events are
// handed over, all on the main thread. One per engine; tests put fake transports in place of the real ones.
//
// A socket, in short:
//     socket_ = NetworkSystem::Current().OpenWebSocket(*this, url, {onOpened, onMessage, onError, onClosed});
//     socket_.SendText(frame);
// and nothing to do when the scene goes: the network phase closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/net/IHttpClient.h"
#include "platform/net/IWebSocket.h"
#include "platform/net/WebSocketHandle.h"

namespace platform {

struct HeldWebSocket;

class NetworkSystem : public FrameSystem {
public:
    // The longest a socket whose owner has gone waits for the peer to answer its close.
    static constexpr double kLeaveCloseSeconds = 2.0;

    NetworkSystem();
    ~NetworkSystem() override;
    static NetworkSystem& Of(Engine& engine) { return engine.System<NetworkSystem>(Phase::Network); }
    // The running engine's (request routines have no engine at hand).
    static NetworkSystem& Current() { return Of(*Engine::Current()); }

    IHttpClient& Http() { return *http_; }
    void UseHttp(std::unique_ptr<IHttpClient> http) { http_ = std::move(http); }

    // Connects to `url` (ws://... or wss://...) for `owner`, the component (or object) that uses the socket.
    // The network phase holds the socket and, each frame, hands its queued events to the handlers (given here
    // or with the handle's Subscribe). When the owner is destroyed, at the latest when its scene is unloaded,
    // its handlers are dropped at once and the socket is closed with 1001, going away (a connect still in
    // progress is cancelled); the socket is let go when the peer answers, or after kLeaveCloseSeconds.
    // A socket that ends while its owner lives is let go after its closed event.
    WebSocketHandle OpenWebSocket(const Trackable& owner, const std::string& url,
                                  WebSocketHandlers handlers = {});
    // What sockets are made with: WebSocketClient on the engine's clock unless a test gives fakes.
    void UseWebSockets(WebSocketFactory factory) { makeWebSocket_ = std::move(factory); }
    // Sockets held, those still closing after their owner went included.
    size_t WebSocketCount() const { return sockets_.size(); }

    void StepFrame(Engine& engine, double) override;

private:
    void PumpWebSockets(double now);

    std::unique_ptr<IHttpClient> http_;
    WebSocketFactory makeWebSocket_;
    std::vector<std::shared_ptr<HeldWebSocket>> sockets_;
};

}  // namespace platform
