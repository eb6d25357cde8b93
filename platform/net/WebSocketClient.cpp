// The Beast side of WebSocketClient. A Connection lives on the I/O thread and runs resolve, connect,
// (TLS with peer and host verification,) the handshake, one read loop, a write queue and the close
// handshake; it reports only by pushing events. The main-thread side keeps the state and the close deadline.
#include "platform/net/WebSocketClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "platform/core/Log.h"
#include "platform/net/WebSocketCloseCode.h"
#include "platform/net/WebSocketEventQueue.h"
#include "platform/net/WebSocketUrl.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr int kAbnormal = static_cast<int>(WebSocketCloseCode::Abnormal);
constexpr int kIdleSeconds = 10;
// Each idle poll is one non-blocking epoll_wait, about a microsecond.
constexpr int kIdlePollsBeforeSleep = 300;

class IoConnection {
public:
    virtual ~IoConnection() = default;
    virtual void Start() = 0;
    virtual void Write(std::string text) = 0;
    virtual void Close(int code) = 0;
    // Drops the connection without a word to the peer or the owner.
    virtual void Abort() = 0;
};

template <bool Tls>
class Connection final : public IoConnection {
    using Stream = std::conditional_t<Tls, websocket::stream<beast::ssl_stream<beast::tcp_stream>>,
                                      websocket::stream<beast::tcp_stream>>;

public:
    Connection(asio::io_context& ioc, WebSocketEventQueue& events, WebSocketUrl url)
        : events_(events), url_(std::move(url)), resolver_(ioc) {
        if constexpr (Tls) {
            tls_.emplace(ssl::context::tls_client);
            tls_->set_default_verify_paths();
            tls_->set_verify_mode(ssl::verify_peer);
            ws_.emplace(ioc, *tls_);
        } else {
            ws_.emplace(ioc);
        }
    }

    void Start() override {
        resolver_.async_resolve(
            url_.host, url_.port, [this](beast::error_code ec, const tcp::resolver::results_type& results) {
                if (ec) return Fail("resolve", ec);
                beast::get_lowest_layer(*ws_).async_connect(
                    results, [this](beast::error_code ec, const tcp::endpoint&) { OnConnected(ec); });
            });
    }

    void Write(std::string text) override {
        if (!opened_ || closing_ || ended_) return;
        outbox_.push_back(std::move(text));
        if (!writing_) WriteNext();
    }

    void Close(int code) override {
        if (closing_ || ended_) return;
        closing_ = true;
        // Still connecting: there is no one to say goodbye to.
        if (!opened_) return End(kAbnormal);
        closeCode_ = code;
        if (!writing_) WriteNext();
    }

    void Abort() override {
        ended_ = true;
        DropSocket();
    }

private:
    void OnConnected(beast::error_code ec) {
        if (ec) return Fail("connect", ec);
        beast::get_lowest_layer(*ws_).socket().set_option(tcp::no_delay(true), ec);
        if constexpr (Tls) {
            auto& tls = ws_->next_layer();
            if (!SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str())) {
                return Fail("TLS setup", beast::error_code(static_cast<int>(::ERR_get_error()),
                                                           asio::error::get_ssl_category()));
            }
            tls.set_verify_callback(ssl::host_name_verification(url_.host));
            tls.async_handshake(ssl::stream_base::client, [this](beast::error_code ec) {
                if (ec) return Fail("TLS handshake", ec);
                Handshake();
            });
        } else {
            Handshake();
        }
    }

    void Handshake() {
        ws_->read_message_max(WebSocketClient::kMaxMessageBytes);
        ws_->async_handshake(url_.hostHeader, url_.target, [this](beast::error_code ec) {
            if (ec) return Fail("handshake", ec);
            opened_ = true;
            // A peer that breaks the protocol gets a close frame from Beast, which then waits for the peer
            // to hang up. The idle bound ends that wait (and a dead peer's silence): after half of it
            // without a frame a ping goes out, and with nothing received by its end the connection fails.
            websocket::stream_base::timeout bounds{};
            bounds.handshake_timeout = websocket::stream_base::none();
            bounds.idle_timeout = std::chrono::seconds(kIdleSeconds);
            bounds.keep_alive_pings = true;
            ws_->set_option(bounds);
            events_.Push(WebSocketEvent::Opened());
            Read();
        });
    }

    void Read() {
        ws_->async_read(buffer_, [this](beast::error_code ec, size_t) {
            if (ec) return OnReadFailed(ec);
            auto data = static_cast<const std::uint8_t*>(buffer_.cdata().data());
            events_.Push(WebSocketEvent::Message({data, data + buffer_.size()}));
            buffer_.clear();
            Read();
        });
    }

    void OnReadFailed(beast::error_code ec) {
        if (ended_) return;
        if (ec == websocket::error::closed) return End(PeerCloseCode());
        // Our own close handshake reports the end.
        if (closing_) return;
        if (ec == websocket::error::message_too_big) {
            events_.Push(WebSocketEvent::Error("WebSocket message larger than 1 MiB"));
            return End(static_cast<int>(WebSocketCloseCode::TooBig));
        }
        Fail("read", ec);
    }

    // Beast allows one write at a time; the close handshake goes after the texts sent before it.
    void WriteNext() {
        if (ended_) return;
        if (outbox_.empty()) {
            if (closeCode_) StartClose(*closeCode_);
            return;
        }
        writing_ = true;
        ws_->text(true);
        ws_->async_write(asio::buffer(outbox_.front()), [this](beast::error_code ec, size_t) {
            writing_ = false;
            if (ec) return Fail("send", ec);
            outbox_.pop_front();
            WriteNext();
        });
    }

    void StartClose(int code) {
        closeCode_.reset();
        ws_->async_close(websocket::close_reason(static_cast<std::uint16_t>(code)),
                         [this](beast::error_code ec) {
                             if (ended_) return;
                             End(ec ? kAbnormal : PeerCloseCode());
                         });
    }

    int PeerCloseCode() const {
        auto code = ws_->reason().code;
        return code == websocket::close_code::none ? static_cast<int>(WebSocketCloseCode::NoStatus) : code;
    }

    void Fail(const char* step, beast::error_code ec) {
        if (ended_) return;
        if (!closing_)
            events_.Push(
                WebSocketEvent::Error(std::string("WebSocket ") + step + " failed: " + ec.message()));
        End(kAbnormal);
    }

    void End(int code) {
        if (ended_) return;
        ended_ = true;
        events_.Push(WebSocketEvent::Closed(code));
        DropSocket();
    }

    // Completes whatever is still pending with operation_aborted; those handlers see ended_ and stop.
    void DropSocket() {
        beast::error_code ignored;
        resolver_.cancel();
        beast::get_lowest_layer(*ws_).socket().close(ignored);
    }

    WebSocketEventQueue& events_;
    WebSocketUrl url_;
    tcp::resolver resolver_;
    std::optional<ssl::context> tls_;
    std::optional<Stream> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    std::optional<int> closeCode_;
    bool writing_ = false;
    bool opened_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

}  // namespace

struct WebSocketClient::Impl {
    FrameClock& clock;
    WebSocketEventQueue events;
    asio::io_context ioc{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::unique_ptr<IoConnection> connection;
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
            connection = std::make_unique<Connection<true>>(ioc, events, std::move(*parsed));
        else
            connection = std::make_unique<Connection<false>>(ioc, events, std::move(*parsed));
        work.emplace(ioc.get_executor());
        asio::post(ioc, [c = connection.get()] { c->Start(); });
        thread = std::thread([this] { Run(); });
    }

    void Run() {
        for (;;) {
            try {
                RunUntilOutOfWork();
                return;
            } catch (const std::exception& e) {
                Log::Error(std::string("WebSocketClient: I/O thread error: ") + e.what());
            }
        }
    }

    // After each piece of work the thread keeps polling a little before it sleeps: an answer, or the
    // owner's next send, usually comes within a round trip, and waking a sleeping thread costs about as
    // much as the round trip itself. The bound is a count of polls, not a time.
    void RunUntilOutOfWork() {
        while (ioc.run_one() > 0) {
            for (int idle = 0; idle < kIdlePollsBeforeSleep && !ioc.stopped();)
                idle = ioc.poll() > 0 ? 0 : idle + 1;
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
