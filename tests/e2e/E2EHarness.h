// Client and local game server on one stepped clock. Before each frame the harness lets the network work
// that the server is not deliberately holding finish (in bounded real time), so a loopback round trip takes
// no virtual time unless a test asks for a delay or a time-out.
#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "devserver/DevServer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/TestHarness.h"

namespace e2e {

class E2EHarness : public platform::testing::TestHarness {
public:
    E2EHarness() : E2EHarness(devserver::ServerSettings{}) {}
    // The server's clock is always the stepped one, whatever `settings` holds.
    explicit E2EHarness(devserver::ServerSettings settings) : server_(OnTheFrameClock(std::move(settings))) {
        auto http = std::make_unique<platform::HttpClient>(platform::FrameClock::Main());
        http_ = http.get();
        platform::NetworkSystem::Of(GetEngine()).UseHttp(std::move(http));
        started_ = server_.Start();
    }

    bool Started() const { return started_; }
    // A further condition the harness waits for before each frame (a test's sockets, for example).
    std::function<bool()> alsoSettled;
    devserver::DevServer& Server() { return server_; }

    void Settle() {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < limit) {
            http_->Poll();
            if (static_cast<int>(http_->InFlight()) <= server_.HeldAnswers() && server_.Idle() &&
                (!alsoSettled || alsoSettled()))
                return;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void Frame(double dt = 1.0 / 60) {
        Settle();
        GetEngine().Step(dt);
    }
    void RunFor(double seconds, double fps = 60) {
        long frames = std::lround(seconds * fps);
        for (long i = 0; i < frames; ++i) Frame(1.0 / fps);
    }
    template <class Pred>
    bool RunUntil(Pred pred, double maxSeconds, double fps = 60) {
        long frames = static_cast<long>(maxSeconds * fps);
        for (long i = 0; i < frames; ++i) {
            if (pred()) return true;
            Frame(1.0 / fps);
        }
        return pred();
    }

private:
    static devserver::ServerSettings OnTheFrameClock(devserver::ServerSettings settings) {
        settings.clock = [] { return platform::FrameClock::Main().UtcUnixMillis(); };
        return settings;
    }

    devserver::DevServer server_;
    platform::HttpClient* http_ = nullptr;
    bool started_ = false;
};

}  // namespace e2e
