// The real transport by default, timed on the engine's clock.
#include "platform/net/NetworkSystem.h"

#include "platform/net/HttpClient.h"

namespace platform {

NetworkSystem::NetworkSystem() : http_(std::make_unique<HttpClient>(FrameClock::Main())) {}

NetworkSystem::~NetworkSystem() = default;

}  // namespace platform
