// One session per connection, all on the I/O thread. A session counts as busy from the first byte
// of a request until its answer is written; it waits for readability before reading, so an idle
// keep-alive connection is not counted. Held answers re-check the server's clock every 2 ms.
#include "devserver/HttpTransport.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <optional>

#include "devserver/LocalListener.h"
#include "platform/core/Log.h"

namespace devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Turns each accepted socket into a session that cycles through waiting, reading, asking the
// handler for a plan, holding if the plan says so, writing, and waiting again. Nothing stores the
// sessions: the callback of the pending step holds the shared pointer, so a session is destroyed
// once no step is pending. Sessions share the Impl for the handler, clock, time-outs and activity
// counter, and keep it alive in turn.
constexpr auto kHoldRecheck = std::chrono::milliseconds(2);
// 1 MiB. A longer body makes the read fail, so the connection closes without an answer.
constexpr uint64_t kBodyLimit = 1 << 20;

// Held by shared pointer because a session or a pending accept can outlast the HttpTransport that
// made it.
struct HttpTransport::Impl : std::enable_shared_from_this<Impl> {
    Impl(asio::io_context& ioContext, Handler requestHandler, const ServerSettings& settings,
         ActivityCounter& counter)
        : io(ioContext),
          handler(std::move(requestHandler)),
          clock(settings.clock),
          readTimeout(settings.readTimeout),
          idleTimeout(settings.idleTimeout),
          activity(counter) {}

    asio::io_context& io;
    Handler handler;
    ServerClock clock;
    std::chrono::milliseconds readTimeout;
    std::chrono::milliseconds idleTimeout;
    ActivityCounter& activity;
    LocalListener listener;
};

namespace {

HttpRequest ToRequest(const http::request<http::string_body>& message) {
    HttpRequest request;
    request.method = std::string(message.method_string());
    std::string_view target = message.target();
    size_t question = target.find('?');
    // Without a "?" find gives npos and substr takes the whole target; "/a?b=1" gives the path
    // "/a" and the query "b=1".
    request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) request.query = std::string(target.substr(question + 1));
    for (const auto& field : message) {
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    request.body = message.body();
    return request;
}

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    // Members initialise in declaration order, so timer_ reads owner->io before owner_ moves the
    // pointer away; owner_ must stay declared after timer_.
    HttpSession(tcp::socket socket, std::shared_ptr<HttpTransport::Impl> owner)
        : stream_(std::move(socket)), timer_(owner->io), owner_(std::move(owner)) {}

    // Evens out the counter when the session goes without a Close, as when the context is
    // destroyed during a hold.
    ~HttpSession() {
        SetBusy(false);
        SetHeld(false);
    }

    void Start() { WaitForRequest(); }

private:
    void WaitForRequest() {
        // The last read may have taken in the start of the next request. Those bytes will not make
        // the socket readable again, so waiting here could stall.
        if (buffer_.size() > 0) {
            SetBusy(true);
            Read();
            return;
        }
        // The idle bound: the timer closes the socket, which ends the wait with an error.
        timer_.expires_after(owner_->idleTimeout);
        // Cancelling the timer completes this wait with an error, so only a real expiry closes the
        // socket.
        timer_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Close();
        });
        // Waits without consuming anything. A peer that closes also makes the socket readable; the
        // read then ends with end_of_stream.
        stream_.socket().async_wait(tcp::socket::wait_read,
                                    [self = shared_from_this()](beast::error_code error) {
                                        self->timer_.cancel();
                                        if (error) return self->Close();
                                        self->SetBusy(true);
                                        self->Read();
                                    });
    }

    void Read() {
        // A Beast parser serves a single message, so each request gets a new one, while buffer_
        // stays because it can hold bytes of the next request.
        parser_.emplace();
        parser_->body_limit(kBodyLimit);
        stream_.expires_after(owner_->readTimeout);
        http::async_read(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        stream_.expires_never();
        if (error == beast::error::timeout) {
            platform::Log::Warning("devserver: a request did not arrive within the read time-out; closed");
            return Close();
        }
        if (error) {
            // A client that leaves between requests or resets the connection is ordinary and gets
            // no log line.
            if (error != http::error::end_of_stream && error != asio::error::connection_reset) {
                platform::Log::Warning("devserver: unreadable request: " + error.message());
            }
            return Close();
        }
        const auto& message = parser_->get();
        keepAlive_ = message.keep_alive();
        version_ = message.version();
        // Runs on the I/O thread, so a slow handler delays the other connections too. If it
        // throws, nothing holds the session any longer and it is destroyed with its socket.
        plan_ = owner_->handler(ToRequest(message));
        // A plan already due skips the timer: with the clock at 5000, a release at 5000 goes out
        // now and one at 5300 is held.
        if (owner_->clock() >= plan_.releaseAtMillis) return Deliver();
        SetBusy(false);
        SetHeld(true);
        Hold();
    }

    // Polls rather than sleeping for the time left, because the clock is supplied by the settings
    // and the timer cannot know its pace.
    void Hold() {
        timer_.expires_after(kHoldRecheck);
        timer_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (error) return;
            if (self->owner_->clock() < self->plan_.releaseAtMillis) return self->Hold();
            // Busy before no longer held, so a harness never sees the answer as neither.
            self->SetBusy(true);
            self->SetHeld(false);
            self->Deliver();
        });
    }

    void Deliver() {
        if (plan_.delivery == Delivery::Drop) return Close();
        const HttpAnswer& answer = plan_.answer;
        // The response is a member because async_write only refers to it; it must live unchanged
        // until OnWritten.
        response_.emplace(static_cast<http::status>(answer.status), version_);
        response_->set(http::field::server, "devserver");
        response_->set(http::field::content_type, answer.contentType);
        bool truncated = plan_.delivery == Delivery::Truncated;
        // After a truncated answer the connection cannot be reused: the client would take the next
        // answer for the rest of this body.
        response_->keep_alive(keepAlive_ && !truncated);
        response_->body() = truncated ? answer.body.substr(0, answer.body.size() / 2) : answer.body;
        // This sets Content-Length from the body as sent, so the override below must follow it: a
        // 100-byte answer sends 50 bytes under a length of 100.
        response_->prepare_payload();
        // The full length is announced so the client sees the connection end before the body does.
        if (truncated) response_->content_length(answer.body.size());
        stream_.expires_after(owner_->readTimeout);  // a client that never reads its answer is let go
        http::async_write(stream_, *response_, [self = shared_from_this()](beast::error_code error, size_t) {
            self->stream_.expires_never();
            self->OnWritten(error);
        });
    }

    void OnWritten(beast::error_code error) {
        if (error || !response_->keep_alive()) return Close();
        // Must precede WaitForRequest, which turns busy on again at once when a request is already
        // buffered.
        SetBusy(false);
        WaitForRequest();
    }

    // Closing makes a pending socket wait complete with an error, which leads here a second time
    // after an idle expiry; the second pass changes nothing, and its socket errors are ignored.
    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
        SetBusy(false);
    }

    // The flag makes repeated calls do nothing, so each BeginWork gets exactly one EndWork
    // whichever path ends the session.
    void SetBusy(bool busy) {
        if (busy == busy_) return;
        busy_ = busy;
        busy ? owner_->activity.BeginWork() : owner_->activity.EndWork();
    }

    // Pairs BeginHold with EndHold in the same way.
    void SetHeld(bool held) {
        if (held == held_) return;
        held_ = held;
        held ? owner_->activity.BeginHold() : owner_->activity.EndHold();
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    asio::steady_timer timer_;
    std::shared_ptr<HttpTransport::Impl> owner_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::string_body>> response_;
    ReplyPlan plan_;
    bool keepAlive_ = false;
    // Beast writes a version as major times ten plus minor, so 11 is HTTP/1.1.
    unsigned version_ = 11;
    bool busy_ = false;
    bool held_ = false;
};

}  // namespace

HttpTransport::HttpTransport(asio::io_context& io, Handler handler, const ServerSettings& settings,
                             ActivityCounter& activity)
    : impl_(std::make_shared<Impl>(io, std::move(handler), settings, activity)) {}

// Gives up this reference only. Impl lives on while a session or a pending accept holds it, so the
// io_context and the ActivityCounter it refers to must last as long.
HttpTransport::~HttpTransport() = default;

bool HttpTransport::Listen(uint16_t port) {
    // The callback is stored in the listener inside Impl, so it captures a raw pointer: a shared
    // one would make Impl own itself and never be freed. Passing impl_ as the owner keeps it alive
    // while accepting.
    return impl_->listener.Listen(
        impl_->io, port, {"devserver: cannot listen on ", "devserver: accept failed: "}, impl_,
        [impl = impl_.get()](tcp::socket socket) {
            std::make_shared<HttpSession>(std::move(socket), impl->shared_from_this())->Start();
        });
}

uint16_t HttpTransport::Port() const {
    return impl_->listener.Port();
}

void HttpTransport::Release() {
    impl_->listener.Release();
}

void HttpTransport::FailNextAccepts(int count) {
    impl_->listener.FailNextAccepts(count);
}

}  // namespace devserver
