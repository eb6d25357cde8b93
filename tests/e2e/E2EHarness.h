// Client and local game server on one stepped clock. Before each frame the harness lets the network work
// that the server is not deliberately holding finish (in bounded real time), so a loopback round trip takes
// no virtual time unless a test asks for a delay or a time-out.
#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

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

    // Waits until the server is idle, the HTTP client has nothing unheld in flight and `alsoSettled`
    // holds, with no server work begun while it looked, so a count read in between cannot be stale. The
    // real-time bound is far beyond any loopback round trip, even on a loaded machine: only a hang reaches
    // it, and then the stepped clock goes on and the test's own checks fail.
    void Settle() {
        WaitFor([this] { return SettledNow(); }, "network work still unsettled");
    }
    // Settle, once the server has also sent every answer it was holding (call it when they are due).
    void SettleHeldAnswers() {
        WaitFor([this] { return server_.HeldAnswers() == 0 && SettledNow(); }, "a held answer still unsent");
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
    static constexpr std::chrono::seconds kSettleLimit{30};

    template <class Pred>
    void WaitFor(Pred settled, const char* what) {
        const auto limit = std::chrono::steady_clock::now() + kSettleLimit;
        while (std::chrono::steady_clock::now() < limit) {
            if (settled()) return;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ADD_FAILURE() << what << " after " << kSettleLimit.count() << " s";
    }

    bool SettledNow() {
        http_->Poll();
        const unsigned long long begun = server_.WorkBegun();
        if (static_cast<int>(http_->InFlight()) > server_.HeldAnswers() || !server_.Idle()) return false;
        if (alsoSettled && !alsoSettled()) return false;
        return server_.Idle() && server_.WorkBegun() == begun;
    }

    static devserver::ServerSettings OnTheFrameClock(devserver::ServerSettings settings) {
        settings.clock = [] { return platform::FrameClock::Main().UtcUnixMillis(); };
        return settings;
    }

    devserver::DevServer server_;
    platform::HttpClient* http_ = nullptr;
    bool started_ = false;
};

}  // namespace e2e
