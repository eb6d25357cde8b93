// The main-thread side of WebSocketClient: the state, the close deadline and the I/O thread that runs the
// connection (BeastWebSocketConnection).
#include "platform/net/WebSocketClient.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <optional>
#include <thread>

#include "platform/core/Log.h"
#include "platform/net/WebSocketCloseCode.h"
#include "platform/net/WebSocketConnection.h"
#include "platform/net/WebSocketEventQueue.h"
#include "platform/net/WebSocketUrl.h"

namespace platform {
namespace {

namespace asio = boost::asio;

constexpr int kAbnormal = static_cast<int>(WebSocketCloseCode::Abnormal);

}  // namespace

struct WebSocketClient::Impl {
    FrameClock& clock;
    WebSocketEventQueue events;
    asio::io_context ioc{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::unique_ptr<WebSocketConnection> connection;
    std::thread thread;
    bool started = false;
    double closeDeadline = 0;

    explicit Impl(FrameClock& c) : clock(c) {}

    ~Impl() {
        if (thread.joinable()) {
            asio::post(ioc, [c = connection.get()] { c->Abort(); });
            // The stream's idle timer would hold the thread until it fires: stop once the abort has run.
            asio::post(ioc, [this] { ioc.stop(); });
            work.reset();
            thread.join();
        }
    }

    void Connect(const std::string& url) {
        if (started) {
            Log::Warning("WebSocketClient: Connect called on a client that has connected before; ignored");
            return;
        }
        started = true;
        events.SetState(WebSocketState::Connecting);
        std::optional<WebSocketUrl> parsed = ParseWebSocketUrl(url);
        if (!parsed) {
            events.Push(WebSocketEvent::Error("Invalid WebSocket address"));
            events.Push(WebSocketEvent::Closed(kAbnormal));
            return;
        }
        if (parsed->tls)
            connection = MakeTlsWebSocketConnection(ioc, events, std::move(*parsed));
        else
            connection = MakePlainWebSocketConnection(ioc, events, std::move(*parsed));
        work.emplace(ioc.get_executor());
        asio::post(ioc, [c = connection.get()] { c->Start(); });
        thread = std::thread([this] { Run(); });
    }

    // The thread sleeps in the reactor between pieces of work: a thread that kept polling for the next
    // answer would burn a processor for each round trip and, on a busy machine, slow the others down.
    void Run() {
        for (;;) {
            try {
                ioc.run();
                return;
            } catch (const std::exception& e) {
                Log::Error(std::string("WebSocketClient: I/O thread error: ") + e.what());
            }
        }
    }

    void Close(int code) {
        WebSocketState state = events.State();
        if (state == WebSocketState::Closing || state == WebSocketState::Closed) return;
        events.SetState(WebSocketState::Closing);
        closeDeadline = clock.RealtimeSinceStartup() + kCloseTimeoutSeconds;
        if (connection) asio::post(ioc, [c = connection.get(), code] { c->Close(code); });
    }

    void Dispatch() {
        events.Dispatch();
        if (events.State() != WebSocketState::Closing || clock.RealtimeSinceStartup() < closeDeadline) return;
        // The peer never finished the close handshake: give the connection up.
        if (connection) asio::post(ioc, [c = connection.get()] { c->Abort(); });
        events.Push(WebSocketEvent::Closed(kAbnormal));
        events.Dispatch();
    }
};

WebSocketClient::WebSocketClient(FrameClock& clock) : impl_(std::make_unique<Impl>(clock)) {}

WebSocketClient::~WebSocketClient() = default;

void WebSocketClient::Connect(const std::string& url) {
    impl_->Connect(url);
}

WebSocketState WebSocketClient::State() const {
    return impl_->events.State();
}

void WebSocketClient::SetHandlers(WebSocketHandlers handlers) {
    impl_->events.SetHandlers(std::move(handlers));
}

void WebSocketClient::ClearHandlers() {
    impl_->events.ClearHandlers();
}

WebSocketSendResult WebSocketClient::SendText(std::string text) {
    if (impl_->events.State() != WebSocketState::Open) return {false, "WebSocket is not open"};
    asio::post(impl_->ioc,
               [c = impl_->connection.get(), t = std::move(text)]() mutable { c->Write(std::move(t)); });
    return {true, {}};
}

void WebSocketClient::Close(int code) {
    impl_->Close(code);
}

void WebSocketClient::DispatchEvents() {
    impl_->Dispatch();
}

size_t WebSocketClient::QueuedEventCount() const {
    return impl_->events.Size();
}

}  // namespace platform
