// The engine's HTTP transport, polled in the network phase of every frame so finished transfers are handed
// over before components update. One per engine; tests put a fake transport in its place.
#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/net/IHttpClient.h"

namespace platform {

class NetworkSystem : public FrameSystem {
public:
    NetworkSystem();
    ~NetworkSystem() override;
    static NetworkSystem& Of(Engine& engine) { return engine.System<NetworkSystem>(Phase::Network); }
    // The running engine's (request routines have no engine at hand).
    static NetworkSystem& Current() { return Of(*Engine::Current()); }

    IHttpClient& Http() { return *http_; }
    void UseHttp(std::unique_ptr<IHttpClient> http) { http_ = std::move(http); }

    void StepFrame(Engine&, double) override { http_->Poll(); }

private:
    std::unique_ptr<IHttpClient> http_;
};

}  // namespace platform
